#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/geometry.h"
#include "state/models/chest_models.h"
#include "state/models/reward_info.h"

/// The rules that several screens share. Each looks at the player's state and at remote
/// configuration at the moment it is asked.
namespace pellora::AppUtils {

/// The time base of everything that is saved: milliseconds since the epoch.
std::int64_t GetCurrentMilliseconds();

/// The UTC date of a saved time.
Date GetDateTime(std::int64_t milliseconds);

/// Negative when `time` lies ahead.
std::int64_t MillisecondsSince(std::int64_t time);

bool IsLevelHasGoldenTile(int level);
bool WinStreakEnable();

/// The streak's path is first shown one level after the streak begins to count.
bool CanShowFortunePath();
bool IsFrogEventEnable();
bool IsLuckyEnable();
bool CanShowLeaderboard();
bool CanShowDecorTut();
bool CanShowRate();
bool IsInSaleTime();

/// Every building is finished.
bool HasFullPic();

/// Zeroes a per-day counter, without saving, unless its last use was today. The use is dated in
/// UTC and today is local, and only their days of the year are compared.
void ResetOnNewDay(std::int64_t lastUse, int& usesToday);

/// Whether something with a cooldown and a daily limit may be used now. Once the cooldown is over,
/// this applies `ResetOnNewDay`. It is for the caller to stamp and count a use.
bool HasDailyAllowance(std::int64_t lastUse, int& usesToday, int cooldownSeconds, int maxPerDay);

bool CanShuffleVideo();
bool CanX2WinStreakVideo();

using Rewards = std::vector<RewardInfo>;

/// What `GetRewardsInLevelChest` last drew, whether or not a chest was due.
Rewards& levelChestReward();

/// What `GetRewardInJourneyChest` last found.
Rewards& journeyChestReward();

/// The chest that opens on reaching the current level, if any: coins, a random booster and, in the
/// first, infinity life.
std::optional<Rewards> GetRewardsInLevelChest();
void ResetRewardInLevelChest();

/// The theme and tile kinds of the journey step that ends at the current level, if any does.
std::optional<Rewards> GetRewardInJourneyChest();

/// The step's theme, if it has one, and then its tile kinds.
Rewards PrizesOf(const ContentChestBlockStep& step);

/// The chest on the streak's step `index`, counted from 0, if there is one.
std::optional<Rewards> GetRewardWinstreak(int index);

/// The period with which the streak's chests repeat; 0 when there are none.
int MaxWinStreak();

/// Where in the world a reward of that `GiftType` flies; the origin when it has nowhere to go.
Vec2 GetTargetPosition(int giftType);

struct GrantOptions {
  /// Coins and diamonds also count toward what is shown on arriving home.
  bool countCollected = false;

  /// A new balance is reported to analytics.
  bool reportBalances = false;
};

/// The one way in which a reward reaches the player. Does not save.
void GrantReward(const RewardInfo& reward, GrantOptions options);

/// Records a chest that has been won, but is granted only when a presentation gets to opening it.
/// Whoever opens it empties `PlayerPref::OwedChest`. Does not save.
void OweChest(Rewards chest);

/// Grants an owed chest that was never opened, to be shown at home, and tells whether there was
/// one. Does not save.
bool SettleOwedChest();

/// The whole text of a file; nothing when there is none. Throws `FileError`.
std::optional<std::string> LoadJson(const std::string& path);

// A chest opens by itself on the win that fills it, so none ever waits to be collected.
inline bool CanCollectLevelChest() { return false; }
inline bool CanCollectJourneyChest() { return false; }
inline void ResetRewardsInJourneyChest() {}

}  // namespace pellora::AppUtils
