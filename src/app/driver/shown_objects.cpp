/*
 * Looks up active objects on the current stage by name, and tells whether a press at an object's
 * centre would get through to it. Each query walks the tree again and returns plain pointers into
 * it, so a result holds only as long as the stage keeps those objects. Named() leans on
 * ObstacleTo() to choose between objects of the same name.
 */
#include "app/driver/shown_objects.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellora::shown {
namespace {

// Works from the right: the object's own name and a '/' come off, and the rest is tried on each
// ancestor in turn, which is how gaps are allowed. "HomePage/BtnPlay" finds a BtnPlay inside a
// Panel inside HomePage, because "HomePage" fails on Panel and then fits one level up. An object
// called "Play" is refused, since "HomePage/Btn" does not end with '/'.
bool Matches(const Object& object, std::string_view name) {
  if (name == object.name) return true;
  if (!name.ends_with(object.name)) return false;
  name.remove_suffix(object.name.size());
  if (!name.ends_with('/')) return false;
  name.remove_suffix(1);
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (Matches(*above, name)) return true;
  }
  return false;
}

/// The nearest object on or above `object` that answers to presses, or null.
const Object* PressHandlerOf(const Object* object) {
  while (object && !object->Get<PressHandler>() && !object->Get<ClickHandler>()) {
    object = object->Parent();
  }
  return object;
}

void CollectShown(Object& object, std::vector<Object*>& objects) {
  // An inactive object takes its whole subtree out of the list.
  if (!object.ActiveInTree()) return;
  objects.push_back(&object);
  for (const auto& child : object.Children()) CollectShown(*child, objects);
}

}  // namespace

std::vector<Object*> All() {
  std::vector<Object*> objects;
  CollectShown(Stage::Current().Root(), objects);
  return objects;
}

std::vector<Object*> AllNamed(std::string_view name) {
  std::vector<Object*> objects = All();
  std::erase_if(objects, [name](const Object* object) { return !Matches(*object, name); });
  return objects;
}

Object* Named(std::string_view name) {
  const std::vector<Object*> objects = AllNamed(name);
  // A single match is returned without a hit test, even when something covers it.
  if (objects.size() < 2) return objects.empty() ? nullptr : objects.front();
  const auto reached =
      std::ranges::find_if(objects, [](const Object* object) { return !ObstacleTo(*object); });
  return reached == objects.end() ? objects.front() : *reached;
}

Vec2 CentreOf(const Object& object) {
  return Stage::Current().canvas.ToScreen(object.OnCanvas().Bounds().Centre());
}

Vec2 SizeOf(const Object& object) {
  return object.OnCanvas().Bounds().Size() * Stage::Current().canvas.PixelsPerUnit();
}

std::optional<std::string> TextOn(const Object& object) {
  const Text* text = object.Get<Text>();
  if (!text) return std::nullopt;
  return text->GetText();
}

std::optional<std::string> SpriteOn(const Object& object) {
  const Image* image = object.Get<Image>();
  if (!image || !image->sprite) return std::nullopt;
  return image->sprite->name;
}

std::optional<std::string> ObstacleTo(const Object& object) {
  const Canvas& canvas = Stage::Current().canvas;
  const Vec2 centre = CentreOf(object);
  if (!Rect{{}, canvas.screenSize}.Contains(centre)) return "its centre is off the screen";

  const Object* hit = Input::Current().HitTest(canvas.FromScreen(centre));
  if (!hit) return "nothing at its centre takes touches";

  // A button must get the press itself. Anything else is reached through what it holds, or, like
  // the label of a button, through what holds it.
  const Object* handler = PressHandlerOf(&object);
  // Two missing handlers must not count as the same one, hence the null check. A press that lands
  // on a button's label passes for the button, as both lead to the same handler.
  const bool reached =
      (handler && handler == PressHandlerOf(hit)) || (handler != &object && hit->IsWithin(object));
  if (reached) return std::nullopt;
  return "a press at its centre lands on " + hit->Path();
}

}  // namespace pellora::shown
