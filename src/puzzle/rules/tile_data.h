#pragma once

#include <compare>
#include <string>

#include "platform/engine_names.h"

namespace pellora::Core::TileNS {

/// A position in half tiles: a tile spans two units on each axis. y grows down the screen.
struct Cell {
  int x = 0;
  int y = 0;

  constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
  constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
  auto operator<=>(const Cell&) const = default;
};

/// Any mode but `None` makes a tile part of a face-down pile, drawn a step further for each tile
/// beneath it: up, down, to the left (`Right`: the pile trails off to the right) or to the right.
enum class TileModes {
  None,
  UpperOfsetDependent,
  LowerOfsetDependent,
  RightOfsetDependent,
  LeftOfsetDependent,
};

enum class TileState {
  OnBoard,
  MovingToStack,  ///< Tapped, and flying to the holder.
  InStack,        ///< Landed. A collected tile stays in this state.
  OrderInStack,   ///< In the holder, and sliding to another slot.
  Collected,
};

/// One tile. Its board owns it, and everything else refers to it by address.
struct TileData {
  static constexpr int kNotGolden = -1;

  Cell cordinates{};
  /// The kind. 0 is a kind like any other.
  int type = 0;
  TileModes tileModes = TileModes::None;
  int layer = 0;
  /// How many of its four gold parts a golden tile has lost, or `kNotGolden`.
  int golden = kNotGolden;
  TileState state = TileState::OnBoard;

  /// Such as "(4, -2),1,17,None": coordinates, layer, kind and mode.
  std::string ToString() const;
};

}  // namespace pellora::Core::TileNS

namespace pellora {
using Core::TileNS::Cell;
using Core::TileNS::TileData;
using Core::TileNS::TileModes;
using Core::TileNS::TileState;
}  // namespace pellora
