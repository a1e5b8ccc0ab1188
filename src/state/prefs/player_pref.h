#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "puzzle/rules/level_property.h"
#include "state/models/reward_info.h"
#include "state/models/shop_models.h"
#include "state/network/server_messages.h"
#include "state/prefs/base_pref.h"
#include "state/prefs/collections.h"
#include "state/saturating.h"

namespace pellora {

/// The player's whole progress. Whoever changes it calls `Save`, which also sends the account to
/// the server. Raise counts with `AddTo`, which never wraps.
///
/// Times are milliseconds since the epoch, 0 meaning never or not running. Days are "yyyy-MM-dd".
class PlayerPref : public BasePref<PlayerPref> {
 public:
  static constexpr Pref kPref{"player_pref"};

  /// Leaves room to count on from any level.
  static constexpr int kHighestLevel = 2'000'000'000;

  /// `LevelTryCounts` grows no longer. The tries of a later level are counted until the game quits.
  static constexpr int kMostSavedTryCounts = 10'000;

  /// The colour index of each item, by its sprite's name.
  using PaintState = OrderedMap<std::string, int>;

  // Levels.
  int Level = 0;  ///< The next normal level, from 0.
  Nullable<std::vector<int>> LevelTryCounts;
  int SelectedThemeId = 0;

  // What the player owns.
  int Coin = 0;
  int Diamond = 0;
  int SuperUndo = 0;
  int Undo = 0;
  int Shuffle = 0;
  int GoldReverse = 0;  ///< The coins in the piggy bank.

  // Lives.
  int Life = 0;
  std::int64_t TimeStartRefill = 0;
  std::int64_t LastTimeFullLife = 0;
  std::int64_t TimeStartInfinityLife = 0;
  int InfinityLifeDuration = 0;  ///< Seconds.

  // The shop.
  std::vector<IAPHistory> IAPHistories;
  bool NoAdsPurchased = false;
  std::int64_t TimeStartSale = 0;

  // Decoration.
  int CurrentBuidingIndex = 0;
  bool IsWaitingNewPicture = false;                         ///< Every building is done.
  Nullable<PaintState> PaintProcess;                        ///< Of the building in progress.
  Nullable<OrderedMap<std::string, PaintState>> DictDecor;  ///< By building index as text.
  bool HasShowDecorTut = false;
  bool ChangeNewStorageDecorImage = false;  ///< The one refund of `Restore` has been made.

  // Daily puzzles.
  Nullable<OrderedMap<std::string, int>> DailyTryCounts;
  Nullable<OrderedSet<std::string>> DailyQuestCompleted;
  Nullable<OrderedSet<std::string>> DailyQuestUnlocked;
  int CurrentDailyCompleted = 0;  ///< Wins toward the month bar.
  int LastDailyQuestReward = 0;   ///< The `count` of the milestone last rewarded.

  // The golden-tile quest.
  std::int64_t TimeStartGoldenTileQuest = 0;
  int CurrGoldenTileQuestIndex = 0;
  int CurrGoldenTile = 0;

  // The win streak.
  std::int64_t TimeStartWinStreak = 0;
  int CurrentWinStreak = 0;  ///< 0 while a level is in play: only a win writes it back.
  int LastWinStreak = 0;     ///< As last sent for the weekly board.

  // The lucky chain.
  std::int64_t TimeStartLucky = 0;
  int LuckyIndex = 0;

  // The frog event.
  std::int64_t TimeStartFrogEvent = 0;
  int CurrentFrogIndex = 0;
  int FrogEventPlayCount = 0;  ///< Matches started from the first step.
  int CollectedFrogGiftIndex = 0;

  // What is allowed so often a day: the last use, and the uses on that day.
  std::int64_t LastPlayOnAds = 0;
  int PlayOnAdsCount = 0;
  std::int64_t LastShuffleAd = 0;
  int ShuffleAdsCount = 0;
  std::int64_t LastFreeLifeAds = 0;
  int FreeLifeAdsCount = 0;
  std::int64_t LastX2WinStreakAd = 0;
  int X2WinStreakAdCount = 0;
  std::int64_t LastShareFB = 0;
  int ShareFBCount = 0;
  std::int64_t LastInviteFB = 0;
  int InviteFBCount = 0;

  // The rate prompt.
  std::int64_t LastShowRate = 0;
  int ShowRateCount = 0;

  /// Rises after every save, so that the server can tell the newer of two accounts.
  int Sequence = 0;

  // Saved so that the document keeps its shape; nothing uses them.
  int JourneyChest = 0;
  int LevelChest = 0;
  std::optional<std::string> LastCapturePath;
  bool PlayedVersion17 = false;
  int ChangeNameCount = 0;

  // Won and not yet handed over. Each is in the saved document only while it holds something.
  int CollectedGoldenTile = 0;        ///< For the quest, on arriving home.
  std::vector<RewardInfo> OwedChest;  ///< See `AppUtils::OweChest`.

  // Not saved: what was won away from home and waits to be shown there.
  int CollectedCoin = 0;
  int CollectedDiamond = 0;
  int CollectedThemeId = 0;
  OrderedSet<int> NewCollectedTile;
  std::optional<pellora::SCWeekReward> SCWeekReward;

  // Not saved: set by each load of remote configuration.
  std::vector<UniqTileCountLevelModel> UniqTileCountLevelModels;
  std::vector<UniqTileCountLevelModel> SecondFullRandomLevels;
  bool EnableSecondFullRandomLevels = true;
  pellora::UniqTileAdjusterConfigDataModel UniqTileAdjusterConfigDataModel;
  MonthlyQuestModel MonthlyQuest;

  LevelProperty GetCurrentLevelProperty() const { return GetLevelProperty(Level); }

  /// Every level exists: beyond the lists, their levels come round again.
  LevelProperty GetLevelProperty(int level) const;

  /// A date with no puzzle of its own borrows one, the same in every year.
  LevelProperty GetDailyQuest(Date dateTime) const;

  /// A daily puzzle drawn at random, as a match.
  LevelProperty GetPvpQuest() const;

  int GetLevelTryCount(int level) { return TriesOf(level); }
  int GetDailyTryCount(const std::string& daily) const;

  /// Both save, and return the new count.
  int IncreaseTryCount(int level);
  int IncreaseTryCount(const std::string& daily);

  /// All three keep the refill clock in step and save. Under infinity life they do nothing.
  void IncreaseLives(int lives);
  void DecreaseLives(int lives);

  /// Gives back `lives` that a loss took, above the maximum too: that is not a grant, and leaves
  /// the lives where they stood before the loss. With a life refilled meanwhile, it gives back
  /// no more than would take them past `livesBefore` or the maximum, whichever is more.
  void RefundLives(int lives, int livesBefore);

  /// Fills the piggy bank as far as it goes, and saves.
  void IncreaseGoldReverse(int gold);

  /// These report the new value to analytics, and do not save.
  void AddCoin(int coin);
  void AddDiamond(int diamond);
  void SetLevel(int level);

  /// Replaces the account with the server's record, or clears it when there is none, and saves.
  /// Lives, purchases, daily puzzles and counters belong to the device and stay.
  void Restore(const std::optional<UserInfo>& userInfo);

  void Members(JsonMembers& json);

 private:
  void Init() override;
  void OnSaved() override;

  /// At the maximum no refill runs: the clock stops, and the top bar shows the lives full.
  void StopRefill();

  const UniqTileCountLevelModel& ModelOf(int level) const;
  int& TriesOf(int level);
  void TakeAccount(const UserInfo& user);
  void TakeDecoration(const UserInfo& user);
  int ConvertOldDecoration(const UserInfo& user);
  void ClearAccount();

  OrderedMap<int, int> unsavedTries_;
};

}  // namespace pellora
