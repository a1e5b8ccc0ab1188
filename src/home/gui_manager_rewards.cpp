// The operations of GUIManager that grant and save a prize before a dialog presents it.

#include "foundation/constants.h"
#include "home/bars/user_info_ui.h"
#include "home/frog/frog_event_panel.h"
#include "home/gui_manager.h"
#include "level_screen/results/dialog_complete.h"
#include "level_screen/results/dialog_daily_complete.h"
#include "level_screen/results/level_rewards.h"
#include "level_screen/rewards/dialog_open_chest.h"
#include "level_screen/rewards/dialog_reward.h"
#include "puzzle/rules/level_property.h"
#include "state/audio/audio_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"
#include "state/saturating.h"

namespace pellora {
namespace {

using AppUtils::Rewards;

// For prizes won outside the home pages: `countCollected` also adds them to the tallies that
// `TakePendingRewards` later empties, so they are presented again at home.
constexpr AppUtils::GrantOptions kAway{.countCollected = true, .reportBalances = true};

void GrantEarnings(WinEarnings earnings) {
  AppUtils::GrantReward({.type = GiftType::Coin, .amount = earnings.coins}, kAway);
  // With nothing left to paint, diamonds are still won but no longer shown.
  AppUtils::GrantReward({.type = GiftType::Diamond, .amount = earnings.diamonds},
                        {.countCollected = !AppUtils::HasFullPic(), .reportBalances = true});
}

// An id of 0 means the prize carries no theme or no tile. A new theme is also selected at once,
// and since one field holds it, a later theme in the list replaces an earlier one. Nothing is
// saved here; that is left to the caller.
void GrantJourneyPrizes(const Rewards& prizes) {
  auto& player = PlayerPref::Instance();
  for (const RewardInfo& prize : prizes) {
    if (prize.themeId != 0) player.CollectedThemeId = player.SelectedThemeId = prize.themeId;
    if (prize.tileId != 0) player.NewCollectedTile.insert(prize.tileId);
  }
}

/// Filling the piggy bank saves, so it comes last: no save holds half a win.
void GrantDailyWin(const std::string& day) {
  auto& player = PlayerPref::Instance();
  GrantEarnings(WinEarnings::Of(/*isDaily=*/true));
  player.DailyQuestCompleted.Ensure().insert(day);
  AddTo(player.CurrentDailyCompleted, 1);
  const auto& piggyBank = RemoteConfigManager::Instance().PiggyBankDataModel;
  if (piggyBank.enabled) player.IncreaseGoldReverse(piggyBank.eachLevelGainedCoin);
}

/// Empties the tallies of what was won away from home, into a list in the order of showing.
Rewards TakePendingRewards(bool infinityLifeUnseen) {
  // Each tally is set to zero as it is read. With 40 coins collected, the list gets an entry of 40
  // and `CollectedCoin` becomes 0, so the caller has to save or the same coins would be presented
  // again after a restart.
  auto& player = PlayerPref::Instance();
  Rewards pending;
  if (player.CollectedCoin > 0) {
    pending.push_back({.type = GiftType::Coin, .amount = std::exchange(player.CollectedCoin, 0)});
  }
  if (infinityLifeUnseen) {
    // The duration is only read, not reset, because it describes a life that is still running and
    // not a tally to be emptied.
    pending.push_back({.type = GiftType::InfinityLive, .amount = player.InfinityLifeDuration});
  }
  if (player.CollectedDiamond > 0) {
    pending.push_back(
        {.type = GiftType::Diamond, .amount = std::exchange(player.CollectedDiamond, 0)});
  }
  // Returning here leaves the theme and tile tallies untouched, so they wait until the setting is
  // turned on.
  if (!RemoteConfigManager::Instance().AnimationTimeModel.isThemeTileRewardEnable) return pending;

  if (player.CollectedThemeId > 0) {
    pending.push_back({.themeId = std::exchange(player.CollectedThemeId, 0)});
  }
  for (const int kind : std::exchange(player.NewCollectedTile, {})) {
    pending.push_back({.tileId = kind});
  }
  return pending;
}

}  // namespace

void GUIManager::GrantAwayFromHome(const Rewards& rewardInfos) {
  for (const RewardInfo& reward : rewardInfos) {
    AppUtils::GrantReward(reward, kAway);
    // Uses `|=` so that a later prize of another type cannot clear the flag. It stays set until
    // `CheckIfRewardsAvailable` takes it.
    wonInfinityLife_ |= reward.type == GiftType::InfinityLive;
  }
}

void GUIManager::GrantLevelWin() {
  const WinEarnings earnings = WinEarnings::Of(/*isDaily=*/false);
  GrantEarnings(earnings);
  if (const auto chest = AppUtils::GetRewardsInLevelChest()) GrantAwayFromHome(*chest);
  if (const auto prizes = AppUtils::GetRewardInJourneyChest()) GrantJourneyPrizes(*prizes);
  if (AppUtils::CanShowFortunePath()) {
    // A streak of 3 looks up the chest for 2 earlier wins. The `max` makes a streak of 0 count as
    // 1, so the lookup gets 0 and not -1.
    const int earlierWins = std::max(GameController::Instance->CurrentWinStreak, 1) - 1;
    // This chest is owed, not granted. Its contents are paid when it is opened, and
    // `ShowOpenChestWithVideo` clears the debt then.
    if (const auto chest = AppUtils::GetRewardWinstreak(earlierWins)) AppUtils::OweChest(*chest);
  }
  // Kept last for the same reason as in `GrantDailyWin`: the piggy bank saves, and everything
  // above must already be in that save.
  PlayerPref::Instance().IncreaseGoldReverse(earnings.coins);
}

void GUIManager::GrantWin(const LevelProperty& levelProperty) {
  // A PvP win is left to the frog panel and returns before the save and the flag below.
  if (levelProperty.playType == PlayType::PvP) return frogEventPanel->RecordWin();
  const bool isDaily = levelProperty.playType == PlayType::DailyQuest;
  isDaily ? GrantDailyWin(levelProperty.levelId) : GrantLevelWin();
  // Still needed after a daily win, because `GrantDailyWin` reaches no save of its own when the
  // piggy bank is disabled.
  PlayerPref::Instance().Save();
  winGranted_ = true;
}

void GUIManager::ShowDialogComplete(const LevelProperty& levelProperty) {
  AudioManager::Instance->PlayEffect(AudioManager::SFX_LEVEL_COMPLETE);
  // The win may have been granted when the level ended, ahead of this dialog. The flag stops a
  // second grant, and is cleared afterwards so that the next level is paid for.
  if (!winGranted_) GrantWin(levelProperty);
  winGranted_ = false;
  const bool isDaily = levelProperty.playType == PlayType::DailyQuest;
  isDaily ? dialogDailyComplete->SetActive(true) : dialogComplete->SetActive(true);
}

void GUIManager::HideDialogComplete() {
  // The level chest is reset when the result closes, not when it is granted, so its rewards can
  // still be looked up while the dialog is open.
  AppUtils::ResetRewardInLevelChest();
  dialogComplete->SetActive(false);
}

void GUIManager::ShowOpenChest(const std::string& skinId, const Rewards& rewardInfos,
                               Action action) {
  GrantAwayFromHome(rewardInfos);
  // Saved before the chest opens, so leaving during the animation loses nothing.
  PlayerPref::Instance().Save();
  dialogOpenChest->ShowDialogOpenChest(skinId, rewardInfos, std::move(action), /*enableX2=*/false);
}

void GUIManager::ShowOpenChestWithVideo(const std::string& skinId, const Rewards& rewardInfos,
                                        Action action) {
  // The debt is cleared in the same save that records the grant. Saved separately, an interruption
  // between the two could pay the chest twice or not at all.
  PlayerPref::Instance().OwedChest.clear();
  GrantAwayFromHome(rewardInfos);
  PlayerPref::Instance().Save();
  dialogOpenChest->ShowDialogOpenChest(skinId, rewardInfos, std::move(action), /*enableX2=*/true);
}

void GUIManager::ShowOpenPvpChest(const Rewards& rewardInfos) {
  PlayerPref::Instance().OwedChest.clear();
  // `countCollected` is left out, so these prizes do not join the tallies and are not presented
  // again at home.
  for (const RewardInfo& reward : rewardInfos)
    AppUtils::GrantReward(reward, {.reportBalances = true});
  PlayerPref::Instance().Save();
  dialogOpenPvpChest->ShowDialogOpenChest(rewardInfos);
}

bool GUIManager::CheckIfRewardsAvailable() {
  // The exchange stands on the left of `||` so that it runs whatever the top bar shows. On the
  // right it could be skipped, and the flag would survive to a later arrival.
  const bool unseen = std::exchange(wonInfinityLife_, false) || !userInfoUI->IsInfinityLife();
  const Rewards pending = TakePendingRewards(unseen && GameController::Instance->IsInfinityLife());
  if (pending.empty()) return false;
  // Records the emptied tallies before the dialog opens. An empty list returns earlier, since no
  // tally was changed.
  PlayerPref::Instance().Save();
  ShowReward(pending);
  return true;
}

void GUIManager::ShowReward(const Rewards& rewardInfos) { dialogReward->ShowReward(rewardInfos); }

void GUIManager::HideReward() { dialogReward->HideReward(); }

}  // namespace pellora
