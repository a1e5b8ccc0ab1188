#pragma once

#include <cstdint>
#include <optional>

#include "state/models/quest_models.h"
#include "state/models/reward_info.h"

/// The rules of the golden-tile quest: a list of steps, each filled with golden tiles for a gift,
/// that starts over when its period ends or its last step is reached.
namespace pellora::golden_quest {

/// Whether the saved step is the last one or, as after a change of configuration, not in the list.
bool IsFinished();

/// The step being filled. For a finished quest it is the one that the restart will bring.
const GoldenTileQuestStep& CurrentStep();

/// Back to an empty first step, in a new period. Does not save.
void Restart();

/// Adds tiles to the current step. When they fill it, its gift is granted and returned, and the
/// rest goes to the next step, however much that is. Does not save.
std::optional<RewardInfo> AddTiles(int tiles);

/// Negative once the period is over; nothing while the clock reads earlier than its start.
std::optional<std::int64_t> RemainingMilliseconds();

}  // namespace pellora::golden_quest
