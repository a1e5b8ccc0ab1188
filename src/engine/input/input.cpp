/*
 * Turns window events into calls on the handlers in the object tree. `HitTest` finds the object
 * under the point, and the search for a handler climbs from there through the parents. Each
 * pointer that is down has one entry in `presses_`, made by `Down`, followed by `Move` and ended
 * by `Up`. A press may turn into a drag, which cancels it for its target and so rules out a click.
 * Keys and text go to the selected object, which each new press sets.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 14;
constexpr double kDoubleTapSeconds = 0.3;
constexpr float kDoubleTapDistance = 40;

// Children are tried before the object itself, and the last child first, so the latest in the tree
// wins. A transform with no determinant cannot be inverted to bring `point` into local space, so
// that whole branch is passed over.
Object* TopmostHit(Object& object, const Placed& parent, Vec2 point) {
  if (!object.ActiveInTree()) return nullptr;
  const Placed placed = object.Within(parent);
  if (placed.transform.Determinant() == 0) return nullptr;

  // Clipping hides only the children outside the bounds; the object's own graphics are tested
  // either way.
  if (!object.clipsChildren || placed.Bounds().Contains(point)) {
    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (Object* hit = TopmostHit(**child, placed, point)) return hit;
    }
  }
  for (const auto& component : object.Components()) {
    const Graphic* graphic = component->AsGraphic();
    if (graphic && graphic->takesTouches && graphic->Enabled() &&
        graphic->HitTest(placed.transform.Inverse().Apply(point), placed.rect)) {
      return &object;
    }
  }
  return nullptr;
}

/// The object's switched-on components that are a `Handler`.
template <class Handler>
std::vector<Handler*> HandlersOn(const Object* object) {
  std::vector<Handler*> handlers;
  if (!object || !object->ActiveInTree()) return handlers;
  for (const auto& component : object->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->Enabled()) handlers.push_back(handler);
  }
  return handlers;
}

// Climbs until an object has at least one of the `Handlers` switched on, and gives null when it
// runs past the root.
template <class... Handlers>
Object* NearestHandling(Object* object) {
  while (object && (HandlersOn<Handlers>(object).empty() && ...)) object = object->Parent();
  return object;
}

// Does not use `HandlersOn`, which finds nothing on an inactive object. The size is read again on
// each turn, because a handler may change the components as it runs.
void EndPress(const Object* target, const PointerEvent& event) {
  if (!target) return;
  // Also on an object that was hidden under the finger, so that it does not come back pressed.
  for (std::size_t i = 0; i < target->Components().size(); ++i) {
    Component& component = *target->Components()[i];
    auto* handler = dynamic_cast<PressHandler*>(&component);
    if (handler && component.Enabled()) handler->OnPointerUp(event);
  }
}

}  // namespace

Input& Input::Current() { return Stage::Current().GetInput(); }

bool Input::GetKeyDown(std::string_view key) const {
  return std::ranges::find(keysDown_, key) != keysDown_.end();
}

void Input::Select(Object* object) {
  if (selected_ == object) return;
  // The selection changes before `OnDeselect` is called, so a handler that asks for it already
  // sees the new one.
  const Object* before = std::exchange(selected_, object).Get();
  for (auto* handler : HandlersOn<KeyboardHandler>(before)) handler->OnDeselect();
}

Object* Input::HitTest(Vec2 point) const { return TopmostHit(root_, {}, point); }

Object* Input::PressTargetAt(Vec2 point) const {
  return NearestHandling<PressHandler, ClickHandler>(HitTest(point));
}

void Input::Dispatch(const InputEvent& event, Vec2 point) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case PointerDown:
      return Down(event.pointer, pointerPosition_ = point);
    case PointerMove:
      pointerPosition_ = point;
      if (Press* press = FindPress(event.pointer)) Move(*press, point);
      return;
    case PointerUp:
      return Up(event.pointer, pointerPosition_ = point);
    case Wheel:
      for (auto* handler :
           HandlersOn<WheelHandler>(NearestHandling<WheelHandler>(HitTest(point)))) {
        handler->OnWheel(event.wheel);
      }
      return;
    case KeyDown:
      // Noted whether or not anything is selected, so that `GetKeyDown` can answer until
      // `BeginFrame` clears the list.
      keysDown_.push_back(event.text);
      for (auto* handler : HandlersOn<KeyboardHandler>(Selected())) handler->OnKey(event.text);
      return;
    case TextInput:
      for (auto* handler : HandlersOn<KeyboardHandler>(Selected())) {
        handler->OnTextInput(event.text);
      }
      return;
    default:
      return;
  }
}

void Input::CancelPresses() {
  while (!presses_.empty()) Up(presses_.back().event.pointer, std::nullopt);
}

void Input::Down(int pointer, Vec2 point) {
  // A press still open for this pointer is cancelled first, so `presses_` holds no pointer twice.
  Up(pointer, std::nullopt);

  Object* const hit = HitTest(point);
  Press press{.event = {.position = point, .pressPosition = point, .pointer = pointer},
              .hit = hit,
              .target = NearestHandling<PressHandler, ClickHandler>(hit)};
  press.event.repeated = RepeatsLastClick(press);
  // The list gets a copy and the handlers below get the local one, since they may change
  // `presses_` themselves.
  presses_.push_back(press);

  Select(press.target.Get());
  // Starts at `hit`, not at the press target, so that drag handlers below the target hear of the
  // press too.
  for (const Object* object = hit; object; object = object->Parent()) {
    for (auto* handler : HandlersOn<DragHandler>(object)) handler->OnDragPossible(press.event);
  }
  for (auto* handler : HandlersOn<PressHandler>(press.target.Get())) {
    handler->OnPointerDown(press.event);
  }
}

void Input::Move(Press& press, Vec2 point) {
  PointerEvent& event = press.event;
  // Until the drag is decided, the distance counts from the press, so small steps add up: moving 3
  // at a time in one line, the fifth makes 15 and passes the threshold of 14.
  event.delta = point - (press.dragDecided ? event.position : event.pressPosition);
  event.position = point;
  if (!press.dragDecided && event.delta.Length() > kDragThreshold) BeginDrag(press);
  if (press.dragged && press.dragged->IsActiveAndEnabled()) {
    dynamic_cast<DragHandler&>(*press.dragged).OnDrag(event);
  }
}

void Input::BeginDrag(Press& press) {
  // Set even if nobody accepts, so the handlers are asked only once in a press.
  press.dragDecided = true;
  for (const Object* object = press.hit.Get(); object; object = object->Parent()) {
    for (auto* handler : HandlersOn<DragHandler>(object)) {
      if (!handler->AcceptsDrag(press.event.delta)) continue;
      auto& component = dynamic_cast<Component&>(*handler);
      // Checked before `press.dragged` is set, or this press would find itself. If another pointer
      // already drags the component, this one still loses its press target but starts no second
      // drag.
      const bool heldByAnotherFinger = std::ranges::any_of(
          presses_, [&](const Press& other) { return other.dragged == &component; });

      PointerEvent cancel = press.event;
      cancel.cancelled = true;
      EndPress(std::exchange(press.target, nullptr).Get(), cancel);
      if (heldByAnotherFinger) return;
      press.dragged = component;
      return handler->OnBeginDrag(press.event);
    }
  }
}

void Input::Up(int pointer, std::optional<Vec2> releasePoint) {
  const Press* found = FindPress(pointer);
  if (!found) return;
  Press press = *found;
  // Removed before any handler is called, so that one which cancels presses in turn does not end
  // this one again. The calls then run in order: end of drag, pointer up, click.
  presses_.erase(presses_.begin() + (found - presses_.data()));

  PointerEvent& event = press.event;
  event.position = releasePoint.value_or(event.position);
  event.cancelled = !releasePoint;
  // Asked again, now with the release position, as another pointer's click may have come since the
  // press.
  event.repeated = event.repeated || RepeatsLastClick(press);
  if (press.dragged) dynamic_cast<DragHandler&>(*press.dragged).OnEndDrag(event);

  Object* const target = press.target.Get();
  // Settled before `EndPress`, whose handlers may move or hide what lies under the point.
  const bool clicked = target && releasePoint && PressTargetAt(*releasePoint) == target;
  EndPress(target, event);
  if (!clicked) return;
  // A repeated click is not stored, so later taps are measured from the first: at 0, 0.2 and 0.4
  // seconds, the second repeats and the third counts as new.
  if (!event.repeated) lastClick_ = Click{GameTime(), event.position, target};
  for (auto* handler : HandlersOn<ClickHandler>(target)) handler->OnPointerClick(event);
}

// On the same target the distance does not matter; on another, the two must be less than 40 apart.
bool Input::RepeatsLastClick(const Press& press) const {
  return lastClick_ && GameTime() - lastClick_->time < kDoubleTapSeconds &&
         (lastClick_->target == press.target ||
          Distance(lastClick_->position, press.event.position) < kDoubleTapDistance);
}

// The pointer is into `presses_` and holds only until that list changes.
Input::Press* Input::FindPress(int pointer) {
  const auto press =
      std::ranges::find(presses_, pointer, [](const Press& each) { return each.event.pointer; });
  return press == presses_.end() ? nullptr : &*press;
}

}  // namespace engine
