#pragma once

#include <optional>

#include "puzzle/play/level_controller.h"

/// Looks at the puzzle that is on show. Points are window pixels from the top left.
namespace pellora::shown {

/// The controller of the level screen, the lucky chain or a recording scene; null when none is
/// shown.
LevelController* Puzzle();

/// Where a press reaches the tile; nothing when it is hidden, or a dialog is over it.
std::optional<Vec2> PointOn(const Tile& tile);

/// Where to tap for the board's best move, or for any free tile when it knows no good one. Nothing
/// while no tap would be accepted.
std::optional<Vec2> BestTile();

}  // namespace pellora::shown
