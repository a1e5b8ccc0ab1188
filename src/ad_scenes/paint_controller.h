#pragma once

#include <string>
#include <vector>

#include "home/decoration/building_item_control.h"

namespace pellora {

/// Shows one building of the decoration page, centred on its object, and paints it on request. It
/// saves nothing.
class PaintController : public Component {
 public:
  /// An item's colours run from 1 to this; 0 is unpainted.
  static constexpr int kColours = 3;

  /// The first one, for as long as it lives.
  static inline Handle<PaintController> Instance;

  explicit PaintController(float pictureScale = 1, float fadeSeconds = 5)
      : pictureScale_(pictureScale), fadeTime(fadeSeconds) {}

  /// Runs when an item has finished and left the picture complete.
  Action PaintDone;

  /// In the building's order.
  std::vector<Handle<BuildingItemControl>> list;

  /// Shows a building unpainted. A number that names none leaves the picture empty.
  void LoadPictureWithIndex(int index);

  /// Shows the bare room of a building in colour `option`, and grows the rest in one by one, each
  /// after `delay` and over `growthSeconds`. A building with no bare room listed is only loaded.
  void LoadScaleUpItem(int index, int option, float delay, float growthSeconds);

  /// Every item has a colour, and none is still fading to it.
  bool IsDone() const;

  // An index outside `list` paints nothing, lies at the origin and has no colours.

  void Paint(int itemIndex, int colorIndex);
  Vec2 GetItemPosition(int itemIndex) const;
  Vec2 GetUpgradePosition(int itemIndex) const;
  std::vector<int> GetItemColors(int itemIndex) const;

  void OnBtnDoneClick() {}

  static std::string GetItemPath(const BuildingConfig& config, const BuildingItem& item, int level);

 private:
  void Build() override;
  void Awake() override;

  BuildingItemControl* ItemAt(int index) const;
  void AddItem(const BuildingConfig& config, const BuildingItem& item);
  Routine Reveal();

  Handle<Object> content;
  Template buildingItemTemplate = BuildingItemControl::Fill;
  float pictureScale_;
  float fadeTime;
  float timeDelay = 0;
  float timeScaleUp = 0;
};

}  // namespace pellora
