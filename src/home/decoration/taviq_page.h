#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/handlers.h"
#include "home/decoration/building_item_control.h"

namespace pellora {

class DialogPaint;
class GalleryItem;

/// The decoration page: the building in progress, painted item by item and then photographed for
/// the gallery. The page is inactive while another is on show, so its routines run on the UI owner.
class TaviqPage : public Component, public DragHandler {
 public:
  /// The first one.
  static inline Handle<TaviqPage> Instance;

  static std::string GetPath(const BuildingConfig& config);
  static std::string GetItemPath(const BuildingConfig& config, const BuildingItem& item, int level);

  /// Whether some item under `root` shows the required level of a build-type item.
  static bool CanBuildItem(const std::optional<RequireBuildingItem>& require, Object& root);

  /// In drawing order.
  std::vector<Handle<BuildingItemControl>> buildingItemControls;

  /// The base duration of the capture and the claim.
  float animTime = 1.2f;

  /// Rebuilds the picture from the saved progress.
  Routine LoadPaintProcess(bool isNextLevel);

  /// Every item has its colour.
  bool IsDone() const;

  /// The player can pay for some unpainted item.
  bool CanPaint() const;

  /// Keeps the progress as the building's snapshot, and saves.
  void SaveDictDecor();

  void ShowDialogPaint(BuildingItemControl& itemControl, const BuildingConfig& config,
                       const BuildingItem& buildingItem);
  void HideDialogPaint();
  void OnPaintDone();
  void OnBtnDoneClick();
  void OnBtnClaimClick();

  void ShowBtnDone(bool v);
  void ShowBtnClaim(bool v) { btnClaim->SetActive(v); }
  void ShowAllBtnUpgrade(bool v);
  void ShowOverlay(bool v) { overlay->SetActive(v); }
  void OverlayClicked();

  /// Takes back the preview of every unpainted item.
  void ClearPreview();

  void BuildingItemControl_UpgradeCompleted();

  /// Has the tutorial's hand point at an item's button, if there is such an item.
  void PointHandAt(int itemIndex);
  void PointHandAtFirstUnpainted();

  /// While off, the page keeps drags to itself and cannot be swiped away.
  void EnableDragEvents(bool enable) { passesDrags_ = enable; }

  bool AcceptsDrag(Vec2) const override { return !passesDrags_; }
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent&) override {}

 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override;

  /// Where Done stands while the navigation bar is away: on the picture's lower margin, which every
  /// building leaves clear of items.
  static constexpr float kDoneBelowItems = -566;

  /// From the top of the navigation bar to the middle of Done, while the bar is in.
  static constexpr float kDoneOverBar = 104;

  /// From the foot of the page to the middle of Done, at the least.
  static constexpr float kDoneOverEdge = 72;

  bool IsCurrentPage() const;

  /// Keeps Done clear of the navigation bar, coming down as the bar slides away.
  void PlaceBtnDone();
  void MoveToNextBuilding();
  void ClearPicture();
  void BuildPicture();
  void AddItem(const BuildingItem& item);

  Routine FollowPlayer();
  bool ShowsSavedProgress() const;
  void UpdateBadge();
  void RemindToPaint();

  void OnItemClicked(BuildingItemControl& control);
  void OnItemCommitted(BuildingItemControl& control);
  void OnItemPainted();
  void PlayPaintEffects(const BuildingItemControl& control);

  Routine AnimCapture();
  Routine ShowNavIfWaitingNewPic();
  Routine NextLevel();
  void EndCapture();

  Handle<Object> frame;
  Template BuildingItemTemplate = BuildingItemControl::Fill;
  Handle<Object> objBackground;
  std::vector<Handle<Object>> skeletons;  ///< Animations that go with the picture on show.
  Handle<Object> FxFirefly;
  Handle<Button> overlay;
  Handle<DialogPaint> dialogPaint;
  Handle<Button> btnDone;
  Handle<Button> btnClaim;
  Handle<Image> bgCapture;
  Handle<GalleryItem> galleryItem;
  Handle<Object> initPos;

  const BuildingConfig* buildingConfig = nullptr;
  int lastDiamond = 0;

  Handle<Object> effects_;
  Handle<Object> confetti_;
  Handle<Object> spotlight_;
  Handle<Object> cannons_;
  Tween doneFade_;

  int shownBuilding_ = 0;
  bool passesDrags_ = true;
  bool finishedLast_ = false;

  /// During a load, and from Done until the claim is over: the picture is not the saved one.
  bool betweenPictures_ = false;
};

}  // namespace pellora
