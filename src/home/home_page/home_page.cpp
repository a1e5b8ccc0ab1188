/*
 * Drives the home page itself: which feature buttons are visible, what the labels and the piggy
 * bank show, and what a tap on Play leads to. Each time the page is enabled it refreshes from the
 * saved player state and remote config, then starts the arrival chain if home is the current page.
 * Taps are mostly passed on to the `GUIManager`, while `Update` follows changes that can happen
 * with the page already open.
 */
#include "home/home_page/home_page.h"

#include <fmt/core.h>

#include "engine/text/localization.h"
#include "foundation/constants.h"
#include "home/frog/btn_frog.h"
#include "home/golden_quest/golden_tile_quest_ui.h"
#include "home/gui_manager.h"
#include "level_screen/streak/btn_win_streak.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/economy/purchaser.h"
#include "state/prefs/player_pref.h"

namespace pellora {

void HomePage::Awake() {
  if (!Instance) Instance = this;
}

void HomePage::OnEnable() {
  ShowOpenFeatures();
  UpdateLevelLabel();
  UpdateSafe();
  // The page can be enabled before the `GUIManager` has set its instance, and the chain runs as a
  // routine on that manager. Without the null check the first enable could fail.
  if (GUIManager::Instance && GUIManager::Instance->GetCurrentPage() == PageIndex::Home) {
    BeginArrival();
  }
}

void HomePage::Start() {
  GUIManager& ui = *GUIManager::Instance;
  const auto& update = RemoteConfigManager::Instance().ForceUpdateModel;
  if (update.enabled && update.version > Config::VERSION) ui.ShowUpdateVersion();

  BtnPlay->onClick.Subscribe(*this, [this] { Play(); });
  BtnRemoveAd->onClick.Subscribe(*this, [] {
    // With no offer available the pointer is null and the tap does nothing.
    if (const auto* offer = Purchaser::removeAdProduct()) Purchaser::ProcessResult(*offer);
  });
  btnWinStreak->object().Get<Button>()->onClick.Subscribe(ui, [&ui] { ui.ShowDialogWeekScore(); });
  BtnLucky->onClick.Subscribe(ui, [&ui] { ui.ShowLucky(); });
  BtnGoldReserve->onClick.Subscribe(ui, [&ui] { ui.ShowDialogGoldReserve(); });
  BtnLeaderboard->onClick.Subscribe(ui, [&ui] { ui.ShowDialogLeaderboard(); });
  BtnMail->onClick.Subscribe(ui, [&ui] { ui.ShowDialogMail(true); });
  BtnShare->onClick.Subscribe(*this, [this] { Share(); });
  BtnInvite->onClick.Subscribe(*this, [this] { Invite(); });
}

void HomePage::Update() {
  // The shop sells the same offer while this page is on show.
  if (PlayerPref::Instance().NoAdsPurchased) BtnRemoveAd->SetActive(false);

  // Likewise, the server announces a weekly prize at any time.
  const bool prizeHeld = PlayerPref::Instance().SCWeekReward.has_value();
  // Acts only on the frame where the state changes. When a prize arrives, the exchange returns
  // false against a new true and the button appears; on the next frame both are true and the
  // button is left alone.
  if (std::exchange(prizeHeld_, prizeHeld) != prizeHeld) BtnMail->SetActive(prizeHeld);
}

void HomePage::ShowOpenFeatures() {
  const PlayerPref& player = PlayerPref::Instance();
  const RemoteConfigManager& config = RemoteConfigManager::Instance();

  const auto& piggy = config.PiggyBankDataModel;
  BtnGoldReserve->SetActive(piggy.enabled && player.Level >= piggy.firstLevelToShow);
  btnWinStreak->SetActive(AppUtils::WinStreakEnable());
  btnFrog->SetActive(AppUtils::IsFrogEventEnable());
  BtnLucky->SetActive(AppUtils::IsLuckyEnable());
  BtnLeaderboard->SetActive(AppUtils::CanShowLeaderboard());
  BtnMail->SetActive(player.SCWeekReward.has_value());
  // Needs both an unpurchased offer and a product to sell, since a tap without a product would do
  // nothing.
  BtnRemoveAd->SetActive(!player.NoAdsPurchased && Purchaser::removeAdProduct());

  const auto& share = config.ShareFBModel;
  const bool socialOpen = share.enabled && player.Level >= share.firstLevelToShow;
  // Sharing and inviting open at the same level, but each has its own daily limit, so one button
  // can disappear while the other stays.
  BtnShare->SetActive(socialOpen && CanReceivedLiveAfterShareFB());
  BtnInvite->SetActive(socialOpen && CanReceivedCoinAfterInviteFB());
}

void HomePage::ShowGoldenQuestIfOpen() {
  const auto& quest = RemoteConfigManager::Instance().GoldenTileQuestConfig;
  goldenTileQuest->SetActive(PlayerPref::Instance().Level >= quest.firstLevelToShow);
}

void HomePage::UpdateLevelLabel() {
  // `Level` counts from zero, so a new player at 0 sees 1.
  TxtLevel->SetText(fmt::format("{} {}", Localize("Level"), PlayerPref::Instance().Level + 1));
}

void HomePage::UpdateSafe() {
  const auto& piggy = RemoteConfigManager::Instance().PiggyBankDataModel;
  if (!piggy.enabled) return;
  const int saved = PlayerPref::Instance().GoldReverse;
  TxtGoldReverse->SetText(std::to_string(saved));
  // Reaching the maximum exactly already counts as full. With a maximum of 500, 499 plays the idle
  // animation and 500 the full one.
  const char* const animation = saved < piggy.GetMaxCoin() ? "SmallIdle" : "SmallFull";
  // Started only on a change, so that refreshing the amount does not restart the loop from its
  // first frame.
  if (safeSkeleton->Animation() != animation) safeSkeleton->Play(animation, {.loop = true});
}

void HomePage::Play() {
  GUIManager& ui = *GUIManager::Instance;
  // The streak popup is tested before lives, so it appears even to a player with none left. The
  // level opens only when neither of the other branches applies.
  if (RemoteConfigManager::Instance().WinStreakModel.infoPopUpEnabled &&
      AppUtils::CanShowFortunePath()) {
    ui.ShowFortunePath(true);
  } else if (!GameController::Instance->HasLifeToPlay()) {
    ui.ShowDialogMoreLives();
  } else {
    ui.ShowGame();
  }
}

}  // namespace pellora
