/*
 * Binds the win streak, the frog event, the lucky chain and the other event models to their JSON
 * keys. These functions only name members; whether an event is open is decided elsewhere from
 * `enabled` and `firstLevelToShow`.
 */
#include "state/models/event_models.h"

#include "engine/core/json.h"

namespace pellora::Velkin::Model {

void WinStreakReward::Members(JsonMembers& json) {
  json("amount", amount);
  json("type", type);
  json("giftType", giftType);
}

void WinStreakModel::Members(JsonMembers& json) {
  json("enabled", enabled);
  json("firstLevelToShow", firstLevelToShow);
  json("infoPopUpEnabled", infoPopUpEnabled);
  json("durationInHours", durationInHours);
  // Keyed by step number from 1. The largest key is also the period, so adding a higher one
  // changes when the chests repeat.
  json("streakRewards", streakRewards);
  json("Version", Version);
}

void WeekScoreRewardModel::Members(JsonMembers& json) { json("rewards", rewards); }

void FrogEventDataModel::Members(JsonMembers& json) {
  json("enabled", enabled);
  json("firstLevelToShow", firstLevelToShow);
  // Singular here, while the streak and the lucky chain use `durationInHours`.
  json("durationInHour", durationInHour);
  json("length", length);
  json("maxTimeMatching", maxTimeMatching);
  json("minTimeMatching", minTimeMatching);
  json("minAITime", minAITime);
  json("maxAITime", maxAITime);
  json("scoreAITime", scoreAITime);
  json("aiDifficults", aiDifficults);
  json("aiShuffleRates", aiShuffleRates);
  json("rewards", rewards);
  json("costs", costs);
  json("endBonus", endBonus);
}

void LuckyWinChainStep::Members(JsonMembers& json) {
  json("inAppModel", inAppModel);
  json("uniqTileCountLevelModel", uniqTileCountLevelModel);
  json("giftList", giftList);
}

void LuckyWinChainConfigDataModel::Members(JsonMembers& json) {
  json("enabled", enabled);
  json("firstLevelToShow", firstLevelToShow);
  // An empty list keeps the feature closed even when it is enabled, as `IsLuckyEnable` requires a
  // step.
  json("luckyWinChainSteps", luckyWinChainSteps);
  json("durationInHours", durationInHours);
}

void ShortNameModel::Members(JsonMembers& json) { json("names", names); }

}  // namespace pellora::Velkin::Model
