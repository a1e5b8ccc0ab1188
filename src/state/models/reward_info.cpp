/*
 * Maps a reward to JSON and turns a golden quest step into the same form.
 */
#include "state/models/reward_info.h"

#include "engine/core/json.h"
#include "state/models/quest_models.h"

namespace pellora::Velkin::Model {

void RewardInfo::Members(JsonMembers& json) {
  json("type", type);
  json("amount", amount);
  json("themeId", themeId);
  json("tileId", tileId);
}

RewardInfo RewardInfo::From(const GoldenTileQuestStep& step) {
  // Calling `front()` on an empty vector is undefined, so this test must come first.
  if (step.gifts.empty()) return {};
  // Gifts of 5 and then 9 give an amount of 5; `themeId` and `tileId` stay 0.
  return {.type = step.gifts.front().giftType, .amount = step.gifts.front().amount};
}

}  // namespace pellora::Velkin::Model
