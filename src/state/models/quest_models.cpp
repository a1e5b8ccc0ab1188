/*
 * Maps the golden tile quest and the daily quest to JSON. Both are nested: the golden quest lists
 * steps that list gifts, and the daily quest lists milestones that list rewards, with a `Members`
 * method at every level.
 */
#include "state/models/quest_models.h"

#include "engine/core/json.h"

namespace pellora::Velkin::Model {

void GoldenQuestGift::Members(JsonMembers& json) {
  json("amount", amount);
  json("type", type);
  json("giftType", giftType);
}

void GoldenTileQuestStep::Members(JsonMembers& json) {
  json("tileType", tileType);
  json("targetGoldenTileCount", targetGoldenTileCount);
  json("gifts", gifts);
}

void GoldenTileQuest::Members(JsonMembers& json) {
  json("firstLevelToShow", firstLevelToShow);
  json("levelFrequency", levelFrequency);
  json("goldenTileQuestSteps", goldenTileQuestSteps);
  json("enable", enable);
  json("goldMeltingStep", goldMeltingStep);
  json("targetQuestDurationAsDays", targetQuestDurationAsDays);
  json("shouldMeltGoldenTileIfClickedTileIsGolden", shouldMeltGoldenTileIfClickedTileIsGolden);
  // The key has a capital V, unlike the field.
  json("Version", version);
}

void DailyQuestReward::Members(JsonMembers& json) {
  // The key is `gift_type` here but `giftType` in `GoldenQuestGift`, so the entries of the two
  // quests are not interchangeable.
  json("gift_type", giftType);
  json("amount", amount);
}

void DailyQuestStepReward::Members(JsonMembers& json) {
  json("count", count);
  json("rewards", rewards);
}

void DailyQuestConfigModel::Members(JsonMembers& json) {
  json("first_level_to_show", firstLevelToShow);
  json("daily_quest_step_rewards", dailyQuestStepRewards);
}

}  // namespace pellora::Velkin::Model
