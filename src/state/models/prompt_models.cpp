/*
 * Names the JSON keys for the settings of the rating, leaderboard, sharing, update and
 * notification features. The models stand apart from each other, and their `Members` methods hold
 * no logic: a limit or a switch takes effect where the model is used.
 */
#include "state/models/prompt_models.h"

#include "engine/core/json.h"

namespace pellora::Velkin::Model {

void RateUsModel::Members(JsonMembers& json) {
  json("enabled", enabled);
  json("firstLevelToShow", firstLevelToShow);
  json("durationInSecond", durationInSecond);
  json("maxShowCount", maxShowCount);
}

void LeaderboardDataModel::Members(JsonMembers& json) {
  json("enabled", enabled);
  json("firstLevelToShow", firstLevelToShow);
}

void ShareFBModel::Members(JsonMembers& json) {
  json("enabled", enabled);
  json("firstLevelToShow", firstLevelToShow);
  json("maxPerDay", maxPerDay);
  json("coinPerShare", coinPerShare);
}

void ForceUpdateModel::Members(JsonMembers& json) {
  json("enabled", enabled);
  json("isForceUpdate", isForceUpdate);
  json("version", version);
}

void PushNotificationModel::Members(JsonMembers& json) {
  // Two keys here are in snake case although their fields are not, so the exact strings matter.
  json("channel_id", channelId);
  json("channel_name", channelName);
  json("title", title);
  json("text", text);
  json("schedules", schedules);
}

}  // namespace pellora::Velkin::Model
