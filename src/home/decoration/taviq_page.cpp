/*
 * Runs the decoration page: it builds the picture of the player's current building and keeps it in
 * step with the saved progress. LoadPaintProcess replaces the old picture, and AddItem ties the
 * events of each new control back to the page. FollowPlayer then compares picture and save frame
 * by frame, and loads again when they differ. The Done button, the badge and the tutorial hand are
 * worked out from buildingItemControls, so they mean something only once a picture is loaded.
 */
#include "home/decoration/taviq_page.h"

#include <algorithm>
#include <charconv>

#include "foundation/constants.h"
#include "home/bars/navigation_bar.h"
#include "home/decoration/building_art.h"
#include "home/decoration/dialog_paint.h"
#include "home/decoration/tutorial_manager.h"
#include "home/gui_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/network/connection_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr float kLoadDelay = 0.1f;
constexpr float kDoneFadeSeconds = 0.3f;

/// At this level the hand greets every visit.
constexpr int kReminderLevel = 5;

/// Stands between the name and the level in the name of a build-type sprite.
constexpr std::string_view kLevelMark = "_Cap";

/// Gives every item an entry. The blanks of another building, left behind when the server moved
/// the player on, go: they would keep this one out of the gallery for ever.
void FitProgressTo(const BuildingConfig& config) {
  PlayerPref::PaintState& progress = PlayerPref::Instance().PaintProcess.Ensure();
  // Blanks go in first and painted colours over them. For items a and b, progress of a = 2 and old
  // = 0 becomes a = 2 and b = 0. A colour other than 0 stays even if its sprite is not in this
  // building.
  PlayerPref::PaintState fitted;
  for (const BuildingItem& item : config.item_details) fitted[item.sprite] = 0;
  for (const auto& [sprite, colour] : progress) {
    if (colour != 0) fitted[sprite] = colour;
  }
  progress = std::move(fitted);
}

int SavedColourOf(const BuildingItem& item) {
  const int* const colour = PlayerPref::Instance().PaintProcess.OrEmpty().Find(item.sprite);
  // A sprite without an entry counts as unpainted, the same as a saved 0.
  return colour ? *colour : 0;
}

}  // namespace

std::string TaviqPage::GetPath(const BuildingConfig& config) {
  return "buildings/" + config.name + "/" + config.background_sprite;
}

std::string TaviqPage::GetItemPath(const BuildingConfig& config, const BuildingItem& item,
                                   int level) {
  return building_art::ItemPath(config, item, level);
}

void TaviqPage::Awake() {
  if (!Instance) Instance = this;
  PlayerPref& player = PlayerPref::Instance();
  player.PaintProcess.Ensure();
  player.DictDecor.Ensure();
  lastDiamond = player.Diamond;

  const auto buildings = std::ssize(RemoteConfigManager::Instance().BuildingConfigModels);
  // With 4 buildings, index 2 moves on to 3; at 3 the flag stays set until the configuration has a
  // fifth.
  if (player.IsWaitingNewPicture && player.CurrentBuidingIndex < buildings - 1) {
    player.IsWaitingNewPicture = false;
    MoveToNextBuilding();
  }

  ShowBtnDone(false);
  ShowBtnClaim(false);
  btnDone->onClick.Subscribe(*this, [this] { OnBtnDoneClick(); });
  btnClaim->onClick.Subscribe(*this, [this] { OnBtnClaimClick(); });
  overlay->onClick.Subscribe(*this, [this] { OverlayClicked(); });

  GUIManager& ui = *GUIManager::Instance;
  // A swipe activates the page before it is the current one.
  ui.scrolPagedRect->onPageChanged.Subscribe(*this, [this](int) { RemindToPaint(); });
  ui.StartRoutine(LoadPaintProcess(/*isNextLevel=*/false));
  ui.StartRoutine(FollowPlayer());
}

void TaviqPage::OnEnable() { RemindToPaint(); }

bool TaviqPage::IsCurrentPage() const {
  return GUIManager::Instance->GetCurrentPage() == PageIndex::Decor;
}

void TaviqPage::MoveToNextBuilding() {
  PlayerPref& player = PlayerPref::Instance();
  // Progress is keyed by sprite name alone, so what stayed here would count for the next building
  // too. SaveDictDecor files under the current index, so a picture worth keeping has to be saved
  // before this.
  player.PaintProcess.Ensure().clear();
  AddTo(player.CurrentBuidingIndex, 1);
  ConnectionManager::Instance->UpdateMapIndex();
}

Routine TaviqPage::LoadPaintProcess(bool isNextLevel) {
  // Held during the wait, when the save may already be ahead of the old picture, so that
  // FollowPlayer does not start a second load.
  betweenPictures_ = true;
  co_await Seconds(kLoadDelay);
  betweenPictures_ = false;

  ClearPicture();
  PlayerPref& player = PlayerPref::Instance();
  shownBuilding_ = player.CurrentBuidingIndex;
  buildingConfig = building_art::Find(shownBuilding_);
  if (buildingConfig) BuildPicture();
  // IsDone is true for an empty list, hence the separate test that there are items at all.
  ShowBtnDone(!buildingItemControls.empty() && IsDone() && !AppUtils::HasFullPic());
  UpdateBadge();

  if (AppUtils::CanShowDecorTut()) {
    player.HasShowDecorTut = true;
    PlayerPref::Save();
    PointHandAt(RemoteConfigManager::Instance().DecorTutorialConfigModel.showHandAtItemIndex);
  } else {
    // A new building shows its buttons wherever the player is; an ordinary load shows them only on
    // the current page.
    ShowAllBtnUpgrade(isNextLevel || IsCurrentPage());
  }
}

void TaviqPage::ClearPicture() {
  // Must come before the controls are cleared, because Cancel takes back their previews.
  if (dialogPaint->isShowing) dialogPaint->Cancel();
  ShowOverlay(false);
  for (const auto& skeleton : std::exchange(skeletons, {})) {
    if (skeleton) skeleton->Destroy();
  }
  buildingItemControls.clear();
  if (objBackground) objBackground->Destroy();
}

void TaviqPage::BuildPicture() {
  objBackground = frame->AddChild(buildingConfig->background_sprite);
  if (const Sprite paper = FindSprite(GetPath(*buildingConfig)))
    objBackground->SetSize(paper->size);

  FitProgressTo(*buildingConfig);
  for (const BuildingItem& item : buildingConfig->item_details) AddItem(item);
  // A second pass, after every item is in place, so that the buttons come in front of them all and
  // no longer pulse or fade with their item. Without keepWorldPlacement the local position stays,
  // so btnUpgradePos now counts from the background.
  for (const auto& control : buildingItemControls) {
    control->btnUpgrade->object().SetParent(*objBackground, /*keepWorldPlacement=*/false);
  }
}

void TaviqPage::AddItem(const BuildingItem& item) {
  auto& control = BuildingItemControl::AddTo(*objBackground, BuildingItemTemplate, *buildingConfig,
                                             item, SavedColourOf(item), /*isBackground=*/false);
  // The buttons end up side by side under the background, where the sprite's name tells them
  // apart.
  control.btnUpgrade->object().name = "btnUpgrade_" + item.sprite;
  // Capturing the control by reference holds because the event is its own member and does not
  // outlive it.
  control.onClicked.Subscribe(*this, [this, &control] { OnItemClicked(control); });
  control.onPreviewing.Subscribe(*this, [this](bool previewing) { ShowOverlay(previewing); });
  control.onCommitted.Subscribe(*this, [this, &control] { OnItemCommitted(control); });
  control.onPainted.Subscribe(*this, [this] { OnItemPainted(); });
  control.onUpgradeCompleted.Subscribe(*this, [this] { BuildingItemControl_UpgradeCompleted(); });
  buildingItemControls.emplace_back(control);
}

Routine TaviqPage::FollowPlayer() {
  while (true) {
    co_await NextFrame{};
    // The server may send the account back at any moment.
    if (!betweenPictures_ && !ShowsSavedProgress()) {
      // Awaited, so the comparison rests until the new picture stands.
      co_await LoadPaintProcess(/*isNextLevel=*/false);
      // The bar may have left for a Done button that is gone now.
      NavigationBar::Instance->Show();
    }
    // UpdateBadge records the new balance in lastDiamond, so this runs once for each change and
    // not in every frame.
    if (PlayerPref::Instance().Diamond != lastDiamond) UpdateBadge();
    FxFirefly->SetActive(IsCurrentPage() && !IsDone());
    PlaceBtnDone();
  }
}

void TaviqPage::PlaceBtnDone() {
  if (!NavigationBar::Instance) return;
  const Object& bar = NavigationBar::Instance->object();
  // The bar has a coordinate space of its own, so its top edge goes through world space into that
  // of the page.
  const float barTop = object().FromWorld(bar.ToWorld(bar.LocalRect().max)).y;
  // A page too short for the whole picture keeps Done on screen all the same.
  const float lowest = object().LocalRect().min.y + kDoneOverEdge;
  // The highest of the three limits wins: -700, -650 and -600 would put the button at -600.
  btnDone->object().anchoredPosition.y = std::max({kDoneBelowItems, lowest, barTop + kDoneOverBar});
}

bool TaviqPage::ShowsSavedProgress() const {
  // A committed colour must reach PaintProcess before the next check, or FollowPlayer reloads the
  // picture with the old one. An index without a building leaves the list empty, which matches and
  // so does not reload over and over.
  return shownBuilding_ == PlayerPref::Instance().CurrentBuidingIndex &&
         std::ranges::all_of(buildingItemControls, [](const auto& control) {
           return control->currentLevel == SavedColourOf(*control->buildingItem);
         });
}

void TaviqPage::UpdateBadge() {
  lastDiamond = PlayerPref::Instance().Diamond;
  NavigationBar::Instance->ButtonOf(PageIndex::Decor).ShowNotify(CanPaint());
}

bool TaviqPage::IsDone() const {
  return std::ranges::all_of(buildingItemControls, [](const auto& control) {
    // A colour still fading in does not count yet, so the picture is finished only after its last
    // fade.
    return control->currentLevel != 0 && !control->isPainting;
  });
}

bool TaviqPage::CanPaint() const {
  return std::ranges::any_of(buildingItemControls, [](const auto& control) {
    // Painted items are left out because repainting is free. A balance equal to the price is
    // enough, as in DialogPaint::DoPaint.
    return control->currentLevel == 0 &&
           control->buildingItem->lotus_per_upgrade <= PlayerPref::Instance().Diamond;
  });
}

void TaviqPage::SaveDictDecor() {
  // An account from the server may have come without the blanks, and would pass for finished.
  if (buildingConfig) FitProgressTo(*buildingConfig);
  PlayerPref& player = PlayerPref::Instance();
  // The index as text is the key by which building_art::DrawSnapshot looks the picture up.
  player.DictDecor.Ensure()[std::to_string(player.CurrentBuidingIndex)] =
      player.PaintProcess.OrEmpty();
  PlayerPref::Save();
  ConnectionManager::Instance->SendUpdateAccount();
}

void TaviqPage::ShowBtnDone(bool v) {
  // An earlier fade would go on raising the opacity that is reset here. The reset comes before
  // SetActive, so the button does not flash up in full.
  doneFade_.Kill();
  btnDone->object().opacity = 0;
  btnDone->SetActive(v);
  if (!v) return;
  // Placed at once, without waiting for the next round of FollowPlayer.
  PlaceBtnDone();
  doneFade_ = tween::Opacity(btnDone, 1, kDoneFadeSeconds);
}

void TaviqPage::ShowAllBtnUpgrade(bool v) {
  for (const auto& control : buildingItemControls) control->btnUpgrade->SetActive(v);
}

void TaviqPage::RemindToPaint() {
  if (IsCurrentPage() && PlayerPref::Instance().Level == kReminderLevel) PointHandAt(0);
}

void TaviqPage::PointHandAt(int itemIndex) {
  // Also catches the index one past the end that PointHandAtFirstUnpainted passes when every item
  // is painted.
  if (itemIndex < 0 || itemIndex >= std::ssize(buildingItemControls)) return;
  // Where the button will be once the page has slid in.
  const Object& button = buildingItemControls[itemIndex]->btnUpgrade->object();
  const Vec2 onPage = object().FromWorld(button.WorldPosition());
  // The position on the page is read as one in its parent, which leaves out how far the page is
  // still shifted: a button at x = 100 on a page 1080 to the right is pointed at as 100, not 1180.
  GUIManager::Instance->tutorialManager->ShowPaintTutorial(object().Parent()->ToWorld(onPage));
}

void TaviqPage::PointHandAtFirstUnpainted() {
  const auto unpainted = std::ranges::find_if(
      buildingItemControls, [](const auto& control) { return control->currentLevel == 0; });
  PointHandAt(static_cast<int>(unpainted - buildingItemControls.begin()));
}

void TaviqPage::BuildingItemControl_UpgradeCompleted() {
  for (const auto& control : buildingItemControls) {
    const BuildingItem& item = *control->buildingItem;
    // An item keeps its button until it reaches its top level, provided that its requirement is
    // met by what stands on the background.
    control->btnUpgrade->SetActive(control->currentLevel != item.levels &&
                                   CanBuildItem(item.require, *objBackground));
  }
}

bool TaviqPage::CanBuildItem(const std::optional<RequireBuildingItem>& require, Object& root) {
  // An item without a requirement can be built at any time; otherwise one matching item under root
  // is enough.
  if (!require) return true;
  return std::ranges::any_of(root.GetAllInChildren<BuildingItemControl>(), [&](const auto* item) {
    if (!item->content->sprite) return false;
    std::string_view name = item->content->sprite->name;
    // Drops the folders. Without a '/' npos + 1 wraps to 0 and the name stays whole.
    name.remove_prefix(name.rfind('/') + 1);
    const std::size_t levelAt = require->name.size() + kLevelMark.size();
    // For "01_wall" the level starts at 7 + 4 = 11, so "01_wall_Cap3" has its 3 there. A name that
    // ends sooner has no level to read.
    if (!name.starts_with(require->name) || name.size() <= levelAt) return false;
    int level = 0;
    const auto read = std::from_chars(name.data() + levelAt, name.data() + name.size(), level);
    // Text that does not start with a number fails to parse and does not meet the requirement; a
    // higher level than required does.
    return read.ec == std::errc() && level >= require->level;
  });
}

}  // namespace pellora
