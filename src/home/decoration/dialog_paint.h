#pragma once

#include <optional>
#include <string>
#include <vector>

#include "home/decoration/btn_select_paint_color.h"
#include "home/decoration/building_item_control.h"

namespace pellora {

class TaviqPage;

/// The sheet at the foot of the decoration page, on which an item's colour is chosen and paid for.
class DialogPaint : public Component {
 public:
  explicit DialogPaint(TaviqPage& page) : page_(page) {}

  static std::vector<int> GetListColor(const BuildingItem& buildingItem);

  /// None for a building whose name has no '_'.
  static std::optional<std::string> GetThumbnailPath(const BuildingConfig& buildingConfig,
                                                     const BuildingItem& buildingItem, int idx);

  bool isShowing = false;
  float animTime = 0.5f;

  /// Slides in, previewing the item's own colour or else the first on offer.
  void Show(BuildingItemControl& control, const BuildingConfig& config, const BuildingItem& item);
  void Hide();

  /// Hides, and takes back the preview.
  void Cancel();

  /// A first paint costs the item's price; a repaint is free.
  void DoPaint();

  void OnBtnSelectPaintColorClicked(BtnSelectPaintColor& btn, bool showMask);

 private:
  static constexpr int kNoColour = -1;
  static constexpr float kShownY = 100;
  static constexpr float kHiddenY = -250;

  void Build() override;
  void Awake() override;

  /// Null for a colour that the sheet has no button for.
  BtnSelectPaintColor* ButtonOf(int colour) const;
  void SlideTo(float y);

  Handle<Button> btnNo;
  Handle<Button> btnYes;
  std::vector<Handle<BtnSelectPaintColor>> btnColors;  ///< The first is colour 1.
  Handle<Text> txtGem;

  Handle<BuildingItemControl> itemControl;
  const BuildingConfig* buildingConfig = nullptr;
  const BuildingItem* buildingItem = nullptr;
  int selectedIndex = kNoColour;

  TaviqPage& page_;
  Tween slide_;
};

}  // namespace pellora
