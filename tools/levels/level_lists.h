#pragma once

#include "engine/core/resources.h"
#include "platform/engine_names.h"

namespace pellora::levels {

/// Sets the kinds of each level's last board to follow the curve, and rewrites the level lists in
/// the folder of asset sources. Earlier boards are left as they were written.
void TuneLevelLists(const ResourceFolder& assets, int games);

/// Plays every level on deals that tuning has not seen, and prints the curve. False when it misses.
bool ReportLevelLists(const ResourceFolder& assets, int games);

}  // namespace pellora::levels
