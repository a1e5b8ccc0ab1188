/*
 * Keeps each player's row of held tiles, of which the first `stackIndex[player]` slots are in use.
 * A tapped tile enters through `AddToStack` and already has a slot while it flies; `StackEnd`,
 * called once it has arrived, puts it at rest, collects a triple and then checks for the end of
 * the game. Newcomers are placed next to their own kind, which `HeldGroups` and the triple check
 * build on.
 */
#include <algorithm>
#include <utility>

#include "puzzle/rules/board.h"

namespace pellora::Core::BoardNS {

std::span<TileData* const> Board::GetStack(int player) const {
  return std::span(stack.at(player)).first(stackIndex[player]);
}

std::vector<Board::HeldGroup> Board::HeldGroups(int player) const {
  const auto held = GetStack(player);
  std::vector<HeldGroup> groups;
  for (int slot = 0; slot < std::ssize(held);) {
    HeldGroup group{.type = held[slot]->type, .count = 0};
    while (group.count < kTriple && slot < std::ssize(held) && held[slot]->type == group.type) {
      ++group.count;
      ++slot;
    }
    // A full triple is left out even while its last tile is still flying: A A A B yields a single
    // B, and `GetStackCount` gives 1.
    if (group.count < kTriple) groups.push_back(group);
  }
  return groups;
}

int Board::GetStackCount(int player) const {
  int count = 0;
  for (const HeldGroup& group : HeldGroups(player)) count += group.count;
  return count;
}

bool Board::AddToStack(TileData& tile, int player) {
  if (!HasRoom(player)) return false;

  const int end = stackIndex[player];
  int target = end;
  for (int slot = 0; slot < end; ++slot) {
    if (stack[player][slot]->type == tile.type) target = slot + 1;
  }
  // Working from the right end keeps a tile from being overwritten before it has moved. Adding B
  // to A B C moves C to slot 3 and leaves slot 2 for the new B.
  for (int slot = end; slot > target; --slot) SlideToSlot(*stack[player][slot - 1], player, slot);
  tile.state = TileState::MovingToStack;
  PlaceInSlot(tile, player, target);
  ++stackIndex[player];
  return true;
}

void Board::StackEnd(TileData& tile, int player) {
  if (std::exchange(tile.state, TileState::InStack) == TileState::MovingToStack) {
    const int slot = SlotOf(tile, player);
    if (slot < 0) return;  // A faster tile of its kind has collected it in mid-air.
    CollectTripleEndingAt(player, slot);
  }

  // Collecting comes first, so a triple completed in the last slot does not lose the game. A tile
  // that is still flying or sliding puts the verdict off, as it is not yet counted as resting.
  if (stackIndex[player] >= maxHolderTileCount && RestingCount(player) == stackIndex[player]) {
    OnGameOver.Raise(*this, player);
  } else if (RestingCount(0) + RestingCount(1) == remainTile) {
    OnGameCompleted.Raise(*this, player);
  }
}

void Board::Undo(TileData& tile, int player) {
  tile.state = TileState::OnBoard;
  if (const int slot = SlotOf(tile, player); slot >= 0) RemoveSlot(player, slot);
}

int Board::SlotOf(const TileData& tile, int player) const {
  const auto held = GetStack(player);
  const auto found = std::ranges::find(held, &tile);
  return found == held.end() ? -1 : static_cast<int>(found - held.begin());
}

void Board::PlaceInSlot(TileData& tile, int player, int slot) {
  stack[player][slot] = &tile;
  OnStackAction.Raise(tile, player, slot);
}

// A tile that is still arriving stays `MovingToStack`, so that its landing can finish a triple.
void Board::SlideToSlot(TileData& tile, int player, int slot) {
  if (tile.state == TileState::InStack) tile.state = TileState::OrderInStack;
  PlaceInSlot(tile, player, slot);
}

void Board::RemoveSlot(int player, int slot) {
  for (; slot + 1 < stackIndex[player]; ++slot) SlideToSlot(*stack[player][slot + 1], player, slot);
  --stackIndex[player];
}

void Board::CollectTripleEndingAt(int player, int slot) {
  const auto& held = stack[player];
  const int first = slot - (kTriple - 1);
  const int type = held[slot]->type;
  if (first < 0 || held[first]->type != type || held[first + 1]->type != type) return;

  remainTile -= kTriple;
  // Raised while the three are still in their slots, which the loop below may overwrite.
  OnTileCollected.Raise(player, *held[slot], *held[first + 1], *held[first]);
  // `PlaceInSlot` leaves the states alone, so tiles at rest still count as resting in the check
  // that `StackEnd` makes next.
  for (int to = first; to + kTriple < stackIndex[player]; ++to) {
    PlaceInSlot(*held[to + kTriple], player, to);
  }
  stackIndex[player] -= kTriple;
}

int Board::RestingCount(int player) const {
  return static_cast<int>(
      std::ranges::count(GetStack(player), TileState::InStack, &TileData::state));
}

}  // namespace pellora::Core::BoardNS
