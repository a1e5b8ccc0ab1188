#include "level_screen/rewards/reward_text.h"

#include <fmt/core.h>

#include "foundation/constants.h"

namespace pellora {

std::string RewardAmountText(const RewardInfo& reward) {
  if (reward.type != GiftType::InfinityLive) return std::to_string(reward.amount);
  return fmt::format("{:02}:{:02}", reward.amount / 60, reward.amount % 60);
}

}  // namespace pellora
