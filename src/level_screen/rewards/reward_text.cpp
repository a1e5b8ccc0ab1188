/*
 * Writes a reward's caption: an InfinityLive amount is formatted as minutes, and any other is the
 * plain number, so 50 coins read "50".
 */
#include "level_screen/rewards/reward_text.h"

#include "foundation/constants.h"
#include "level_screen/count_down_clock.h"

namespace pellora {

std::string RewardAmountText(const RewardInfo& reward) {
  if (reward.type != GiftType::InfinityLive) return std::to_string(reward.amount);
  return CountDownClock::FormatMinutes(reward.amount);
}

}  // namespace pellora
