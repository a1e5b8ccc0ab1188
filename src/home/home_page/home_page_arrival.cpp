/*
 * Runs the chain that follows an arrival at home. After a short delay, golden tiles are presented
 * and moved to their quest; then the remaining rewards are shown, and when none are left the piggy
 * bank may open. The steps are linked by events: closing the reward dialog leads to
 * `OnDialogRewardCompleted`, which uses `isProcessGoldenReward` to tell golden tiles from other
 * rewards.
 */
#include "foundation/constants.h"
#include "home/decoration/taviq_page.h"
#include "home/golden_quest/golden_tile_quest_ui.h"
#include "home/gui_manager.h"
#include "home/home_page/home_page.h"
#include "level_screen/rewards/dialog_reward.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr float kFirstArrivalDelay = 0.01f;

/// Lets the page slide in, or the cloud begin to open.
constexpr float kReturnDelay = 0.5f;

// A period of zero or less turns the rule off, and also avoids dividing by zero. A count of 0
// matches any positive period.
bool IsMultiple(int count, int period) { return period > 0 && count % period == 0; }

}  // namespace

void HomePage::BeginArrival() {
  // Two chains waiting together would each present rewards, so the earlier one is stopped first.
  arrival_.Stop();
  arrival_ = GUIManager::Instance->StartRoutine(SetupUserInfo());
}

Routine HomePage::SetupUserInfo() {
  const float delay = firstSetup ? kReturnDelay : kFirstArrivalDelay;
  co_await Seconds(delay);
  // Play was tapped meanwhile: the rewards keep until the next arrival.
  if (GameController::Instance->state == GameState::Puzzle) co_return;

  // Set only after the wait and the check above, so a first arrival cut short by Play keeps the
  // short delay for the next one.
  firstSetup = true;
  UpdateSafe();
  Event<>& presented = GUIManager::Instance->dialogReward->onRewardCompleted;
  // The chain runs on every arrival, so the old handler is removed first. Otherwise one closed
  // dialog would be answered several times.
  presented.Unsubscribe(*this);
  presented.Subscribe(*this, [this] { OnDialogRewardCompleted(); });
  UpdateLevelLabel();
  ShowGoldenQuestIfOpen();

  if (PlayerPref::Instance().CollectedGoldenTile > 0) {
    CollectGoldenTile();
  } else {
    PresentPendingRewards();
  }
}

void HomePage::CollectGoldenTile() {
  isProcessGoldenReward = true;
  // The amount is copied before the saved tally is emptied below, because the progress bar needs
  // it once the dialog closes.
  goldenTiles = PlayerPref::Instance().CollectedGoldenTile;
  GUIManager::Instance->ShowReward({{.type = GiftType::Golden, .amount = goldenTiles}});
  SaveGoldenQuestRewardToPreference();
}

void HomePage::SaveGoldenQuestRewardToPreference() {
  goldenTileQuest->TakeTiles(std::exchange(PlayerPref::Instance().CollectedGoldenTile, 0));
  PlayerPref::Save();
}

void HomePage::OnDialogRewardCompleted() {
  GUIManager::Instance->HideReward();
  if (isProcessGoldenReward) {
    auto& filled = goldenTileQuest->onGoldenTileQuestUpdateCompleted;
    filled.Unsubscribe(*this);
    filled.Subscribe(*this, [this] { OnGoldenTileProcessBarCompleted(); });
    goldenTileQuest->UpdateProgress(goldenTiles);
    return;
  }
  CheckPaintTutorial();
  // Checks again after each presentation. The tallies were emptied when they were shown, so
  // normally nothing is left and the chain moves on to `OnReady`.
  PresentPendingRewards();
}

void HomePage::OnGoldenTileProcessBarCompleted() {
  goldenTiles = 0;
  isProcessGoldenReward = false;
  // A finished quest shows its own reward first, and the other pending rewards are not presented
  // from here.
  if (goldenTileQuest->CanObtainReward()) return GUIManager::Instance->ShowGoldenQuestReward();
  PresentPendingRewards();
}

void HomePage::CheckPaintTutorial() {
  const RemoteConfigManager& config = RemoteConfigManager::Instance();
  if (!config.PaintTutorialEnable ||
      PlayerPref::Instance().Level != config.PlayOnModel.StartLevelHideContinue) {
    return;
  }
  TaviqPage::Instance->PointHandAtFirstUnpainted();
}

void HomePage::PresentPendingRewards() {
  if (!GUIManager::Instance->CheckIfRewardsAvailable()) OnReady();
}

void HomePage::OnReady() {
  // Used up even if the bank is still too low, so a bank that fills later in the session does not
  // count as a session start.
  const bool firstDecision = std::exchange(sessionStart, false);
  const PlayerPref& player = PlayerPref::Instance();
  const auto& piggy = RemoteConfigManager::Instance().PiggyBankDataModel;
  if (player.GoldReverse < piggy.GetMinCoin()) return;

  // Counts only arrivals that pass the minimum. With a lobby frequency of 3, the bank is offered
  // at the 3rd, 6th and 9th of them.
  ++piggyRequest;
  if ((firstDecision && piggy.showAtSessionStartIfItIsPurchasable) ||
      (piggy.showAtLobbyIfItIsPurchasable &&
       IsMultiple(piggyRequest, piggy.showAtLobbyFrequency)) ||
      IsMultiple(player.Level, piggy.showOnLevelWonFrequency)) {
    GUIManager::Instance->ShowDialogGoldReserve();
  }
}

}  // namespace pellora
