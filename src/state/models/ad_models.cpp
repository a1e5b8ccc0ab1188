/*
 * Binds the fields of the ad models to their JSON keys and answers two lookups on the loaded data.
 * Each `Members` names the keys one by one, so renaming a field does not change the format, but
 * changing a string does. Spelling is not uniform between models, so a key must not be copied from
 * a neighbour without checking it.
 */
#include "state/models/ad_models.h"

#include <algorithm>

#include "engine/core/json.h"

namespace pellora::Velkin::Model {

void AdjustModel::Members(JsonMembers& json) {
  json("iapRatio", iapRatio);
  json("adRatio", adRatio);
  json("event2Tokens", event2Tokens);
}

// Two of these keys begin with a capital and the others do not; JSON keys are case-sensitive.
void InterstitialModel::Members(JsonMembers& json) {
  json("doNotShowInterUntilPlayNLevelBySessions", doNotShowInterUntilPlayNLevelBySessions);
  json("FirstInterLevel", FirstInterLevel);
  json("types", types);
  json("interval", interval);
  json("FirstBannerLevel", FirstBannerLevel);
}

void BannerModel::Members(JsonMembers& json) {
  json("enabled", enabled);
  json("isAdaptive", isAdaptive);
}

void TimedRewardModel::Members(JsonMembers& json) {
  json("isWinEarningRewardedOn", isWinEarningRewardedOn);
  json("winEarningRewardedCoeff", winEarningRewardedCoeff);
  json("winEarningRewardedCooldownTimeInMinutes", winEarningRewardedCooldownTimeInMinutes);
  json("rewardInterLevel", rewardInterLevel);
  json("rewardInterFrequent", rewardInterFrequent);
  json("rewardInterCountDown", rewardInterCountDown);
  json("rewardInterCountDownAdd", rewardInterCountDownAdd);
  json("rewardInterEnable", rewardInterEnable);
  json("noThankFrequent", noThankFrequent);
  json("noThankEnable", noThankEnable);
  json("rewardInterNoAdsAdd", rewardInterNoAdsAdd);
}

// The switch is called `enable` here and in `RefillLifeModel`, but `enabled` in the shuffle and
// streak models.
void PlayOnAdsModel::Members(JsonMembers& json) {
  json("enable", enable);
  json("minCoin", minCoin);
  json("maxCoin", maxCoin);
  json("minLevel", minLevel);
  json("maxLevel", maxLevel);
  // The bits combine: 3 sets both the out-of-space and the out-of-time bit, and 0 sets neither.
  json("dailyQuestType", dailyQuestType);
  json("duration", duration);
  json("maxPerDay", maxPerDay);
}

void RefillLifeModel::Members(JsonMembers& json) {
  json("enable", enable);
  json("maxPerDay", maxPerDay);
  json("amount", amount);
  json("maxCoin", maxCoin);
  json("minCoin", minCoin);
  json("maxLevel", maxLevel);
  json("minLevel", minLevel);
  json("duration", duration);
}

// `CanShuffleVideo` reads the level, the daily limit and the cooldown. With `maxPerDay` 3 and
// `duration` 300, a fourth use in a day is refused, as is one within five minutes of the last.
void ShuffleConfigModel::Members(JsonMembers& json) {
  json("enabled", enabled);
  json("firstLevelToShow", firstLevelToShow);
  json("Version", version);
  json("videoRewardsAmount", videoRewardsAmount);
  json("maxPerDay", maxPerDay);
  json("duration", duration);
  json("delayShowBtnClosePopup", delayShowBtnClosePopup);
}

void WinStreakX2ConfigModel::Members(JsonMembers& json) {
  json("enabled", enabled);
  json("firstLevelToShow", firstLevelToShow);
  json("minCoin", minCoin);
  json("maxCoin", maxCoin);
  json("maxPerDay", maxPerDay);
  json("duration", duration);
  // Lower case here, unlike the `Version` key of `ShuffleConfigModel`.
  json("version", version);
}

// Returns a copy of the token, or nothing for an event that has no entry, so the caller must
// handle both.
std::optional<std::string> AdjustModel::GetEventToken(const std::string& eventName) const {
  if (const std::string* token = event2Tokens.Find(eventName)) return *token;
  return std::nullopt;
}

// An empty list allows no placement.
bool InterstitialModel::HasType(int type) const {
  return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace pellora::Velkin::Model
