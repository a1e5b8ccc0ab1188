#pragma once

#include <cstdint>

#include "puzzle/rules/advance_board_layout_data.h"

namespace pellora::levels {

/// A run of games. The same trial always gives the same result.
struct Trial {
  int games = 0;
  std::uint64_t seed = 0;
};

/// The share of deals, from 0 to 1, won by a player who takes the board's best move, or any free
/// tile when there is none, with no boosters and no clock. Any thread.
double WinRate(const AdvanceBoardLayoutData& layout, int kinds, Trial trial);

}  // namespace pellora::levels
