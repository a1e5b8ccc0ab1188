/*
 * Turns a building into a list of item views, paints them by index and tells when the picture is
 * complete. LoadPictureWithIndex replaces the list that the painting and the queries work on.
 * LoadScaleUpItem loads in the same way, hides all but the bare room, and leaves the rest to the
 * Reveal routine.
 */
#include "ad_scenes/paint_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "home/decoration/building_art.h"

namespace pellora {
namespace {

/// By picture, the items that stand from the start of a scale-up show. The buildings are ordered so
/// that none of these rests on an item that comes later.
const std::vector<int> kBareRooms[] = {
    {0, 2}, {0, 1, 4, 6, 7, 12}, {0, 1, 13}, {0, 1, 9}, {0, 3, 6, 7},
};

}  // namespace

void PaintController::Build() {
  content = object().AddChild("content", {.size = building_art::kPictureSize});
  content->SetScale(pictureScale_);
}

void PaintController::Awake() {
  // A later controller leaves the first in place.
  if (!Instance) Instance = this;
}

std::string PaintController::GetItemPath(const BuildingConfig& config, const BuildingItem& item,
                                         int level) {
  return building_art::ItemPathByType(config, item, level);
}

void PaintController::LoadPictureWithIndex(int index) {
  // A running Reveal walks the list by index, so it has to stop before the views go.
  StopAllRoutines();
  // The list is emptied before the first view is destroyed, so it does not hold views that are
  // already gone.
  for (const auto& view : std::exchange(list, {})) view->object().Destroy();

  const BuildingConfig* const config = building_art::Find(index);
  if (!config) return log::Warning("Can not find this map");
  for (const BuildingItem& item : config->item_details) AddItem(*config, item);
}

void PaintController::AddItem(const BuildingConfig& config, const BuildingItem& item) {
  auto& view = BuildingItemControl::AddTo(*content, buildingItemTemplate, config, item, 0,
                                          /*isBackground=*/true);
  // A build-type building keeps its unpainted look under another name.
  if (const Sprite sketch = FindSprite(GetItemPath(config, item, 0))) {
    view.content->sprite = sketch;
    view.content->SetNativeSize();
    view.content->SetEnabled(true);
  }
  view.onPainted.Subscribe(*this, [] {
    if (Instance && Instance->PaintDone && Instance->IsDone()) Instance->PaintDone();
  });
  list.emplace_back(view);
}

void PaintController::LoadScaleUpItem(int index, int option, float delay, float growthSeconds) {
  // Kept in fields because Reveal reads them over many frames.
  timeDelay = delay;
  timeScaleUp = growthSeconds;
  LoadPictureWithIndex(index);
  if (index < 0 || index >= std::ssize(kBareRooms)) return;

  for (int item = 0; item < std::ssize(list); ++item) {
    // For picture 0, items 0 and 2 stay active and the others are hidden.
    list[item]->SetActive(std::ranges::count(kBareRooms[index], item) > 0);
  }
  // Hidden items are painted too, with no fade, so that they grow in already coloured.
  for (const auto& view : list) view->Paint(option, 0);
  StartRoutine(Reveal());
}

Routine PaintController::Reveal() {
  for (std::size_t item = 0; item < list.size(); ++item) {
    Object& view = list[item]->object();
    // Being active marks an item as part of the bare room, so nothing else may activate a hidden
    // one before its turn.
    if (view.ActiveSelf()) continue;
    co_await Seconds(timeDelay);

    // After a short delay the pulse of its painting, and its fading in, are still under way.
    tween::KillAll(view);
    view.opacity = 1;
    // Scaled to nothing before it is activated, or it would flash at full size.
    view.SetScale(0);
    view.SetActive(true);
    // The next delay starts when this growth ends: with 0.5 and 0.2 seconds, items begin 0.7
    // seconds apart.
    co_await tween::Scale(view, 1, timeScaleUp);
  }
}

bool PaintController::IsDone() const {
  // An empty list counts as done.
  return std::ranges::all_of(
      list, [](const auto& view) { return view->currentLevel != 0 && !view->isPainting; });
}

BuildingItemControl* PaintController::ItemAt(int index) const {
  // Callers may pass an index beyond the last item, as a count of triples can run past the
  // picture; they get null here and fall back to a neutral result.
  return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr;
}

void PaintController::Paint(int itemIndex, int colorIndex) {
  if (auto* view = ItemAt(itemIndex)) view->Paint(colorIndex, fadeTime);
}

Vec2 PaintController::GetItemPosition(int itemIndex) const {
  const auto* view = ItemAt(itemIndex);
  return view ? view->object().WorldPosition() : Vec2{};
}

Vec2 PaintController::GetUpgradePosition(int itemIndex) const {
  const auto* view = ItemAt(itemIndex);
  return view ? view->btnUpgrade->object().WorldPosition() : Vec2{};
}

std::vector<int> PaintController::GetItemColors(int itemIndex) const {
  const auto* view = ItemAt(itemIndex);
  return view ? building_art::OptionsOf(*view->buildingItem) : std::vector<int>{};
}

}  // namespace pellora
