#pragma once

#include <string>

#include "state/models/reward_info.h"

namespace pellora {

/// How much a reward is, as the player reads it: "30:00" for infinity life, else the plain count.
std::string RewardAmountText(const RewardInfo& reward);

}  // namespace pellora
