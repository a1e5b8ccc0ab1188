/*
 * Switches between the home pages and the level, and passes requests for the top bar on to it.
 * `ShowGame` and `HideGame` are counterparts: each hands the cloud one action that swaps the
 * screens and one for when it opens, so neither does all its work at the call itself. `LendTopBar`
 * and `ReturnTopBar` also form a pair, for a dialog that shows the balances. `Awake` has to run
 * before other code reaches the manager through `Instance`.
 */
#include "home/gui_manager.h"

#include "engine/scene/stage.h"
#include "engine/ui/paged_view.h"
#include "foundation/constants.h"
#include "foundation/widgets/cloud.h"
#include "foundation/widgets/toast.h"
#include "home/bars/navigation_bar.h"
#include "home/bars/user_info_ui.h"
#include "home/collection/collection_page.h"
#include "home/decoration/taviq_page.h"
#include "home/golden_quest/golden_tile_quest_ui.h"
#include "home/home_page/home_page.h"
#include "level_screen/level_gui.h"
#include "state/ads/ads_controller.h"
#include "state/audio/audio_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {

void GUIManager::Awake() {
  ScaleCanvas();
  // A second manager fits the canvas but leaves `Instance` and everything after it to the first.
  if (Instance) return;
  Instance = this;
  BecomeUiOwner(*this);
  if (AppUtils::SettleOwedChest()) PlayerPref::Save();
  homePage->BeginArrival();
  // A swipe activates the page before it is the current one, too early for it to tell by itself.
  scrolPagedRect->onPageChanged.Subscribe(*this, [this](int page) {
    if (page == PageIndex::Home) homePage->BeginArrival();
  });
}

void GUIManager::Start() {
  // Every page has been woken with the scene; from now on only the current one is active.
  scrolPagedRect->SetCurrentPage(GetCurrentPage(), /*slide=*/false);
  GameController::Instance->state = GameState::Lobby;
  AudioManager::Instance->PlayBGMusic(0);
}

void GUIManager::Update() {
  if (Stage::Current().canvas.screenSize != resolution) ScaleCanvas();
}

void GUIManager::ScaleCanvas() {
  Canvas& canvas = Stage::Current().canvas;
  resolution = canvas.screenSize;
  const Vec2 reference = canvas.referenceResolution;
  // Compares the two aspect ratios without dividing. For a reference of 720 x 1280 and a screen of
  // 1200 x 1600, 1152000 < 1536000, so the height is matched; an equal ratio matches the width.
  const bool widerThanReference = reference.x * resolution.y < resolution.x * reference.y;
  canvas.matchWidthOrHeight = widerThanReference ? 1 : 0;
}

int GUIManager::GetCurrentPage() const { return scrolPagedRect->CurrentPage(); }

void GUIManager::ShowGame(std::optional<Date> dateTime, std::optional<PlayerInfo> p1,
                          std::optional<PlayerInfo> p2, int stepIndex) {
  GameController::Instance->state = GameState::Puzzle;
  // Copies the arguments, so that the action can still run after `ShowGame` has returned.
  const auto enter = [=, this] {
    AdsController::Instance->ShowInter(AdsType::INTER_PLAY_START);
    HideFrogEventPanel();
    HideMatchingPvp();
    // These stay open behind the offer of lives, which may have started this level.
    dialogEarnDiamond->SetActive(false);
    ShowFortunePath(false);
    if (scrolPagedRect->object().ActiveSelf()) LeaveHomePages(/*keepPage=*/dateTime.has_value());
    HideUserInfo();
    HideDiamondAndSetting();

    Game->SetActive(true);
    // A date wins over players, and a match needs both of them; anything else starts a plain new
    // game.
    if (dateTime) {
      Game->NewGame(*dateTime);
    } else if (p1 && p2) {
      Game->NewGame(*p1, *p2, stepIndex);
    } else {
      Game->NewGame(/*startAnim=*/false);
    }
  };
  Cloud::Instance->Show(*this, enter, [this] {
    AdsController::Instance->ShowInter(AdsType::INTER_PLAY_START_CLOUD_OPEN);
    Game->StartAnim();
    AdsController::Instance->ShowBanner(true);
  });
}

void GUIManager::LeaveHomePages(bool keepPage) {
  TaviqPage::Instance->HideDialogPaint();
  NavigationBar::Instance->Show();
  // Closed first, so that the home page is not arrived at on the way out.
  scrolPagedRect->SetActive(false);
  // A level with a date keeps the page, so that the pages reopen where they were left.
  if (!keepPage) NavigationBar::Instance->JumpTo(PageIndex::Home);
}

void GUIManager::HideGame(bool showInter, Action cloudClosed, Action cloudOpen) {
  // Happens at once, before the cloud; the level's object stays active until `leave` hides it.
  Game->Abandon();
  AdsController::Instance->ShowBanner(false);
  const auto leave = [this, cloudClosed] {
    HideDialogComplete();
    ShowUserInfo();
    ShowDiamondAndSetting();
    // Pages that are still open stay as they are and skip the jump in `ReturnToHomePages`.
    if (!scrolPagedRect->object().ActiveSelf()) ReturnToHomePages();
    NavigationBar::Instance->CheckDaily();
    GameController::Instance->state = GameState::Lobby;
    CloseDialogsOverLevel();
    dialogSetting->SetActive(false);
    Game->SetActive(false);
    // Comes last, so the caller's action finds the lobby state set and the level hidden.
    if (cloudClosed) cloudClosed();
  };
  Cloud::Instance->Show(*this, leave, [showInter, cloudOpen] {
    AdsController::Instance->ShowBanner(false);
    AudioManager::Instance->OnBgMusic();
    if (showInter) AdsController::Instance->ShowInter(AdsType::INTER_HOME);
    if (cloudOpen) cloudOpen();
  });
}

void GUIManager::ReturnToHomePages() {
  scrolPagedRect->SetActive(true);
  // Holds at one level only: before or past it, the pages reopen on the one that was current.
  if (PlayerPref::Instance().Level ==
      RemoteConfigManager::Instance().PlayOnModel.StartLevelHideContinue) {
    NavigationBar::Instance->JumpTo(PageIndex::Decor);
  }
}

void GUIManager::ShowUserInfo() { userInfoUI->SetActive(true); }

void GUIManager::HideUserInfo() { userInfoUI->SetActive(false); }

bool GUIManager::IsUserInfoShown() const { return userInfoUI->object().ActiveSelf(); }

void GUIManager::ShowDiamondAndSetting() { userInfoUI->ShowDiamondAndSetting(); }

void GUIManager::HideDiamondAndSetting() { userInfoUI->HideDiamondAndSetting(); }

// The bar keeps its local placement, not its place on the screen, under the new parent. It stays
// there until `ReturnTopBar`, which `DialogGoldenQuestReward` calls once the gift has landed.
void GUIManager::LendTopBar(Object& dialog) {
  userInfoUI->object().SetParent(dialog, /*keepWorldPlacement=*/false);
  userInfoUI->object().SetAsFirstSibling();
}

void GUIManager::ReturnTopBar() {
  userInfoUI->object().SetParent(*topBarLayer, /*keepWorldPlacement=*/false);
}

void GUIManager::ChangeImageHeart() { userInfoUI->UpdateLifeState(); }

void GUIManager::UpdateLifeClock(std::int64_t milliseconds) {
  userInfoUI->UpdateLifeClock(milliseconds);
}

void GUIManager::FullLife() { userInfoUI->FullLife(); }

// The tween is handed out so that callers can time it: the reward dialog delays it by the gift's
// flight, and the quest's bar kills it to hold the old balance.
Tween GUIManager::UpdateCoin(int val, float time) { return userInfoUI->UpdateCoin(val, time); }

Tween GUIManager::UpdateDiamond(int val) { return userInfoUI->UpdateDiamond(val); }

void GUIManager::ShowToast(const std::string& message) { PoolToast::Instance->Show(message); }

Vec2 GUIManager::PositionOf(RewardTarget target) const {
  switch (target) {
    case RewardTarget::LifeIcon:
      return userInfoUI->icLife->WorldPosition();
    case RewardTarget::CoinIcon:
      return userInfoUI->icCoin->WorldPosition();
    case RewardTarget::DiamondIcon:
      return userInfoUI->icDiamond->WorldPosition();
    case RewardTarget::GoldenQuestButton:
      return homePage->goldenTileQuest->btnGolden->object().WorldPosition();
    // Leaves the switch for the bar's own position below.
    case RewardTarget::TopBar:
      break;
  }
  return userInfoUI->object().WorldPosition();
}

Vec2 GUIManager::CollectionPagePosition() const {
  return CollectionPage::Instance->object().WorldPosition();
}

}  // namespace pellora
