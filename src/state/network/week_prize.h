#pragma once

#include <optional>
#include <string>

namespace pellora {

/// The key in `WeekScoreRewardModel::rewards` of what a `rank` on the weekly board wins; nothing
/// for a rank without a prize.
inline std::optional<std::string> WeekPrizeBucket(int rank) {
  for (const int lastRank : {1, 2, 3, 10, 50}) {
    if (rank <= lastRank) return std::to_string(lastRank);
  }
  return std::nullopt;
}

}  // namespace pellora
