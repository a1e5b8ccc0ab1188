/*
 * Answers whether a feature may be shown or used now, by setting the remote configuration against
 * the saved player state. No answer is stored here, so it can change as soon as the level, the
 * clock or the configuration does. The feature gates share `IsOpen`, and the two video checks add
 * `HasDailyAllowance`, which may also zero the counter passed to it.
 */
#include "state/economy/app_utils.h"

#include "platform/files/file_system.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora::AppUtils {
namespace {

const RemoteConfigManager& Models() { return RemoteConfigManager::Instance(); }

// Takes any model with `enabled` and `firstLevelToShow`. The bound is inclusive: a first level of
// 10 opens the feature at 10.
template <class Feature>
bool IsOpen(const Feature& model) {
  return model.enabled && PlayerPref::Instance().Level >= model.firstLevelToShow;
}

}  // namespace

std::int64_t GetCurrentMilliseconds() { return WallClock().Now(); }

Date GetDateTime(std::int64_t milliseconds) { return Date::FromMilliseconds(milliseconds); }

std::int64_t MillisecondsSince(std::int64_t time) {
  return SaturatingDifference(GetCurrentMilliseconds(), time);
}

// With a first level of 10 and a frequency of 5, levels 10, 15 and 20 qualify. The sign is tested
// because level 5 would also leave a remainder of 0.
bool IsLevelHasGoldenTile(int level) {
  const auto& quest = Models().GoldenTileQuestConfig;
  const std::int64_t sinceFirst = std::int64_t{level} - quest.firstLevelToShow;
  return sinceFirst >= 0 && sinceFirst % quest.levelFrequency == 0;
}

bool WinStreakEnable() { return IsOpen(Models().WinStreakModel); }

bool CanShowFortunePath() {
  const auto& model = Models().WinStreakModel;
  return model.enabled && PlayerPref::Instance().Level > model.firstLevelToShow;
}

bool IsFrogEventEnable() { return IsOpen(Models().FrogEventDataModel); }

bool IsLuckyEnable() {
  const auto& model = Models().LuckyWinChainConfigDataModel;
  return IsOpen(model) && !model.luckyWinChainSteps.empty();
}

bool CanShowLeaderboard() { return IsOpen(Models().LeaderboardDataModel); }

// The level must match exactly, so a player who has moved past it no longer gets the tutorial.
bool CanShowDecorTut() {
  const auto& model = Models().DecorTutorialConfigModel;
  const auto& player = PlayerPref::Instance();
  return model.enabled && player.Level == model.firstLevelToShow && !player.HasShowDecorTut;
}

bool CanShowRate() {
  const auto& model = Models().RateUsModel;
  const auto& player = PlayerPref::Instance();
  return IsOpen(model) && player.ShowRateCount < model.maxShowCount &&
         MillisecondsSince(player.LastShowRate) >= model.durationInSecond * kMsPerSecond;
}

// A start of 0 means no sale, and a start that lies ahead, as after the clock is set back, does
// not count either. The end is exclusive.
bool IsInSaleTime() {
  const std::int64_t start = PlayerPref::Instance().TimeStartSale;
  const std::int64_t elapsed = MillisecondsSince(start);
  const float length = Models().IAPSaleModel.DurationMilliseconds();
  return start != 0 && elapsed >= 0 && static_cast<float>(elapsed) < length;
}

bool HasFullPic() {
  const auto& player = PlayerPref::Instance();
  // The signed size makes the last index of an empty list -1 instead of a huge unsigned number.
  return player.IsWaitingNewPicture &&
         player.CurrentBuidingIndex == std::ssize(Models().BuildingConfigModels) - 1;
}

void ResetOnNewDay(std::int64_t lastUse, int& usesToday) {
  if (lastUse > 0 && GetDateTime(lastUse).DayOfYear() != WallClock().Today().DayOfYear()) {
    usesToday = 0;
  }
}

bool HasDailyAllowance(std::int64_t lastUse, int& usesToday, int cooldownSeconds, int maxPerDay) {
  // Tested before the reset, so a call during the cooldown leaves the counter untouched, even past
  // midnight.
  if (MillisecondsSince(lastUse) < cooldownSeconds * kMsPerSecond) return false;
  ResetOnNewDay(lastUse, usesToday);
  return usesToday < maxPerDay;
}

bool CanShuffleVideo() {
  const auto& model = Models().ShuffleConfigModel;
  auto& player = PlayerPref::Instance();
  return IsOpen(model) && HasDailyAllowance(player.LastShuffleAd, player.ShuffleAdsCount,
                                            model.duration, model.maxPerDay);
}

bool CanX2WinStreakVideo() {
  const auto& model = Models().WinStreakX2ConfigModel;
  auto& player = PlayerPref::Instance();
  // Both coin limits are inclusive. The allowance comes last, so the counter is not reset while
  // another condition fails.
  return IsOpen(model) && player.Coin >= model.minCoin && player.Coin <= model.maxCoin &&
         HasDailyAllowance(player.LastX2WinStreakAd, player.X2WinStreakAdCount, model.duration,
                           model.maxPerDay);
}

std::optional<std::string> LoadJson(const std::string& path) {
  return FileSystem::Real().Read(path);
}

}  // namespace pellora::AppUtils
