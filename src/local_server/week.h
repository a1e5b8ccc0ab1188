#pragma once

#include <cstdint>

#include "engine/core/clock.h"

/// Weeks begin on Monday at midnight UTC, and are counted from the one in which 1970 began.
namespace pellora::local_server {

inline constexpr std::int64_t kMsPerWeek = 7 * engine::kMsPerDay;
inline constexpr std::int64_t kFirstWeekStart = -3 * engine::kMsPerDay;

constexpr int WeekOf(std::int64_t ms) {
  return static_cast<int>((ms - kFirstWeekStart) / kMsPerWeek);
}
constexpr std::int64_t WeekStart(int week) { return kFirstWeekStart + week * kMsPerWeek; }

}  // namespace pellora::local_server
