/*
 * Defines the saved document of the player's progress, the values of a first run, and how lives,
 * coins and the level change. The life methods share `TimeStartRefill`, where 0 means that no
 * refill runs: a loss below the maximum starts it, and reaching the maximum clears it through
 * `StopRefill`. Lives and the piggy bank are saved by the methods that change them, while the
 * coin, diamond and level methods leave that to their caller. `OnSaved` follows a save and passes
 * the account on to the connection, if there is one.
 */
#include "state/prefs/player_pref.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/analytics/analytics_service.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/network/connection_manager.h"
#include "state/ui_owner.h"

namespace pellora {
namespace {

void Report(const std::string& property, int value) {
  if (auto* analytics = FindService<AnalyticsService>()) {
    analytics->SetUserProperty(property, std::to_string(value));
  }
}

// Until there is a game controller, lives count as limited.
bool IsInfinityLife() {
  return GameController::Instance && GameController::Instance->IsInfinityLife();
}

}  // namespace

// The order is that of the stored document.
void PlayerPref::Members(JsonMembers& json) {
  json("DailyTryCounts", DailyTryCounts);
  json("CurrGoldenTileQuestIndex", CurrGoldenTileQuestIndex);
  json("CurrGoldenTile", CurrGoldenTile);
  json("Level", Level);
  json("Coin", Coin);
  json("Life", Life);
  json("Diamond", Diamond);
  json("SuperUndo", SuperUndo);
  json("Undo", Undo);
  json("Shuffle", Shuffle);
  json("JourneyChest", JourneyChest);
  json("LevelChest", LevelChest);
  json("TimeStartRefill", TimeStartRefill);
  json("LastTimeFullLife", LastTimeFullLife);
  json("SelectedThemeId", SelectedThemeId);
  json("IsWaitingNewPicture", IsWaitingNewPicture);
  json("PlayOnAdsCount", PlayOnAdsCount);
  json("ShuffleAdsCount", ShuffleAdsCount);
  json("FreeLifeAdsCount", FreeLifeAdsCount);
  json("LastPlayOnAds", LastPlayOnAds);
  json("LastFreeLifeAds", LastFreeLifeAds);
  // The texts are the keys of documents already saved, so this spelling has to stay: under another
  // key, the stored value would not be found.
  json("CurrentBuidingIndex", CurrentBuidingIndex);
  json("GoldReverse", GoldReverse);
  json("TimeStartInfinityLife", TimeStartInfinityLife);
  json("InfinityLifeDuration", InfinityLifeDuration);
  json("TimeStartGoldenTileQuest", TimeStartGoldenTileQuest);
  json("PaintProcess", PaintProcess);
  json("DictDecor", DictDecor);
  json("CurrentDailyCompleted", CurrentDailyCompleted);
  json("DailyQuestCompleted", DailyQuestCompleted);
  json("DailyQuestUnlocked", DailyQuestUnlocked);
  json("LastDailyQuestReward", LastDailyQuestReward);
  json("TimeStartWinStreak", TimeStartWinStreak);
  json("CurrentWinStreak", CurrentWinStreak);
  json("TimeStartLucky", TimeStartLucky);
  json("LuckyIndex", LuckyIndex);
  json("LevelTryCounts", LevelTryCounts);
  json("IAPHistories", IAPHistories);
  json("NoAdsPurchased", NoAdsPurchased);
  json("TimeStartSale", TimeStartSale);
  json("LastCapturePath", LastCapturePath);
  json("PlayedVersion17", PlayedVersion17);
  json("LastShuffleAd", LastShuffleAd);
  json("HasShowDecorTut", HasShowDecorTut);
  json("LastX2WinStreakAd", LastX2WinStreakAd);
  json("X2WinStreakAdCount", X2WinStreakAdCount);
  json("LastShowRate", LastShowRate);
  json("ShowRateCount", ShowRateCount);
  json("TimeStartFrogEvent", TimeStartFrogEvent);
  json("CurrentFrogIndex", CurrentFrogIndex);
  json("FrogEventPlayCount", FrogEventPlayCount);
  json("ChangeNameCount", ChangeNameCount);
  json("CollectedFrogGiftIndex", CollectedFrogGiftIndex);
  json("ChangeNewStorageDecorImage", ChangeNewStorageDecorImage);
  json("Sequence", Sequence);
  json("LastShareFB", LastShareFB);
  json("ShareFBCount", ShareFBCount);
  json("LastInviteFB", LastInviteFB);
  json("InviteFBCount", InviteFBCount);
  json("LastWinStreak", LastWinStreak);
  // Reading asks for these two keys whatever the fields hold, because they are still at their
  // defaults then and the test alone would skip a saved value.
  if (json.IsReading() || CollectedGoldenTile > 0) json("CollectedGoldenTile", CollectedGoldenTile);
  if (json.IsReading() || !OwedChest.empty()) json("OwedChest", OwedChest);

  // A stored level may be out of range: -3 becomes 0, and 2,100,000,000 becomes 2,000,000,000.
  if (json.IsReading()) Level = std::clamp(Level, 0, kHighestLevel);
}

// `Instance` has already registered the object when it calls this, so code called from here that
// asks for `PlayerPref` gets this one and does not load again. Nothing is saved here; the values
// reach the store with the first save.
void PlayerPref::Init() {
  const auto& config = RemoteConfigManager::Instance();
  Life = config.MaxLife;
  Coin = config.CoinEconomyModel.InitialCoinCount;
  log::Info("Init DecorTutorialConfigModel {}", ToJsonText(config.DecorTutorialConfigModel));
  if (AppUtils::CanShowDecorTut()) Diamond = config.DecorTutorialConfigModel.freeDiamond;
}

void PlayerPref::OnSaved() {
  // The document was stored before this raise, so it stays one behind: with 7 stored, memory holds
  // 8 until the next save writes it.
  AddTo(Sequence, 1);
  if (ConnectionManager::Instance) ConnectionManager::Instance->SendUpdateAccount();
}

void PlayerPref::IncreaseLives(int lives) {
  const int maxLife = RemoteConfigManager::Instance().MaxLife;
  // A grant never takes lives away: above a lowered maximum, the lives stay until they are spent.
  if (IsInfinityLife() || Life >= maxLife) return;
  AddTo(Life, lives);
  // With a maximum of 5, 3 lives and a grant of 4 make 7, which is cut to 5 and stops the refill.
  // A grant of 1 makes 4, and the refill clock runs on from its old start.
  if (Life >= maxLife) {
    Life = maxLife;
    StopRefill();
  }
  Save();
}

void PlayerPref::RefundLives(int lives, int livesBefore) {
  if (IsInfinityLife()) return;
  const int maxLife = RemoteConfigManager::Instance().MaxLife;
  // With a maximum of 5, a player who went from 7 lives to 6 gets back to 7. One who went from 5
  // to 4 and has since refilled to 5 stays at 5, as the limit is then 5.
  const int refunded = std::min(SaturatingSum(Life, lives), std::max(livesBefore, maxLife));
  // Also keeps a limit below the present lives from taking any away.
  if (refunded <= Life) return;
  Life = refunded;
  if (Life >= maxLife) StopRefill();
  Save();
}

// Call it after setting `Life` and before saving, since it changes two saved times.
void PlayerPref::StopRefill() {
  TimeStartRefill = 0;
  LastTimeFullLife = AppUtils::GetCurrentMilliseconds();
  if (UiOwner* ui = UiOwner::Find()) ui->FullLife();
}

void PlayerPref::DecreaseLives(int lives) {
  if (IsInfinityLife()) return;
  Life = std::max(0, SaturatingDifference(Life, lives));
  // Only the first loss below the maximum starts the clock. Restarting it on each further loss
  // would throw away the time already waited for the next life. Going from 7 to 6 with a maximum
  // of 5 starts nothing.
  if (Life < RemoteConfigManager::Instance().MaxLife && TimeStartRefill == 0) {
    TimeStartRefill = AppUtils::GetCurrentMilliseconds();
  }
  Save();
}

void PlayerPref::IncreaseGoldReverse(int gold) {
  const int capacity = RemoteConfigManager::Instance().PiggyBankDataModel.GetMaxCoin();
  // The sum saturates before it is capped, because a wrapped one would be negative and pass under
  // the capacity.
  GoldReverse = std::min(SaturatingSum(GoldReverse, gold), capacity);
  Save();
}

void PlayerPref::AddCoin(int coin) {
  AddTo(Coin, coin);
  Report("coin", Coin);
}

void PlayerPref::AddDiamond(int diamond) {
  AddTo(Diamond, diamond);
  Report("diamond", Diamond);
}

void PlayerPref::SetLevel(int level) {
  // The same range that `Members` enforces on reading, so analytics also get the level within it.
  Level = std::clamp(level, 0, kHighestLevel);
  Report("level", Level);
}

}  // namespace pellora
