/*
 * Finds what a press would reach on the current stage, and counts the screens shown, by walking
 * the object tree. PickTarget gathers named candidates, draws one by weight and hit-tests it, then
 * drops it and draws again when no spot answers. ScreenTally goes by the same naming rule, first
 * entering names and then counting them.
 */
#include "monkey/sight.h"

#include <algorithm>

#include "app/driver/shown_objects.h"
#include "engine/scene/stage.h"
#include "monkey/chance.h"
#include "puzzle/play/tile.h"

namespace pellora::monkey {
namespace {

/// The middle first; then chance spots, for backdrops and for shapes with holes.
constexpr int kSpotsTried = 3;

// "LoginSheet" passes by its ending and "DialogGiveUp" by its start, while "homePage" fails at
// once for its small first letter.
bool IsScreen(const Object& object) {
  const std::string& name = object.name;
  if (name.empty() || name[0] < 'A' || name[0] > 'Z') return false;
  if (name.starts_with("Dialog")) return true;
  for (const char* ending : {"Page", "Panel", "Group", "Sheet", "Gui", "Tab", "AdCard"}) {
    if (name.ends_with(ending)) return true;
  }
  return false;
}

struct Candidate {
  const Object* object;
  std::string name;
};

void Gather(const Object& object, const Object* screen, std::vector<Candidate>& found) {
  if (!object.ActiveInTree()) return;
  if (IsScreen(object)) screen = &object;
  if (!object.Components().empty()) {
    if (object.Get<Tile>()) return;
    if (object.Get<ClickHandler>() || object.Get<PressHandler>()) {
      // The nearest screen gives the prefix, and a screen that itself takes presses is its own:
      // "HomePage/HomePage".
      found.push_back({&object, (screen ? screen->name + "/" : "") + object.name});
    }
  }
  for (const auto& child : object.Children()) Gather(*child, screen, found);
}

std::optional<Vec2> SpotOn(const Object& object, Random& random) {
  const Canvas& canvas = Stage::Current().canvas;
  const Rect bounds = object.OnCanvas().Bounds();
  Vec2 spot = bounds.Centre();
  for (int tries = 0; tries < kSpotsTried; ++tries) {
    const Vec2 pixel = canvas.ToScreen(spot);
    // The hit test takes canvas units but the result is in window pixels, and another object on
    // top makes the spot fail.
    if (Rect{{}, canvas.screenSize}.Contains(pixel) &&
        Input::Current().PressTargetAt(spot) == &object) {
      return pixel;
    }
    spot = bounds.min + bounds.Size() * Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)};
  }
  return std::nullopt;
}

void CountShown(const Object& object, std::map<std::string, int>& sightings) {
  if (!object.ActiveInTree()) return;
  if (IsScreen(object)) ++sightings[object.name];
  for (const auto& child : object.Children()) CountShown(*child, sightings);
}

}  // namespace

std::optional<Target> PickTarget(Random& random,
                                 const std::function<double(const std::string&)>& appeal) {
  std::vector<Candidate> candidates;
  Gather(Stage::Current().Root(), nullptr, candidates);
  std::vector<double> weights;
  for (const Candidate& candidate : candidates) weights.push_back(appeal(candidate.name));

  // Hit tests are dear, so only what has been drawn is tested.
  while (!candidates.empty()) {
    const auto index = static_cast<std::ptrdiff_t>(Weighted(random, weights));
    if (const auto spot = SpotOn(*candidates[index].object, random)) {
      return Target{candidates[index].name, *spot};
    }
    // Both lists lose the same index, which keeps each weight beside its candidate; the shrinking
    // list also ends the loop.
    candidates.erase(candidates.begin() + index);
    weights.erase(weights.begin() + index);
  }
  return std::nullopt;
}

Vec2 Anywhere(Random& random) {
  return Stage::Current().canvas.screenSize *
         Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)};
}

void ScreenTally::Survey() {
  Stage::Current().Root().Visit([this](const Object& object) {
    // An existing count is left alone, so a survey may come again after looks; a screen never
    // shown stays at zero.
    if (IsScreen(object)) sightings_.try_emplace(object.name);
  });
}

void ScreenTally::Look() { CountShown(Stage::Current().Root(), sightings_); }

}  // namespace pellora::monkey
