/*
 * Plays whole games one after another and counts the wins. One generator, seeded from the trial,
 * feeds both the boards and the fallback picks, so a change in the order of draws changes later
 * games.
 */
#include "reference_player.h"

#include <array>
#include <numeric>

#include "puzzle/rules/board.h"

namespace pellora::levels {
namespace {

constexpr int kHolderCapacity = 7;
constexpr int kPlayer = 0;

// At least one tile must be selectable, as at() throws on an empty list.
TileData& AnyFreeTile(const Board& board, Random& random) {
  Board::Tiles free;
  for (const Board::Tiles& layer : board.LayerDatas()) {
    for (TileData* tile : layer) {
      if (board.CanSelect(*tile)) free.push_back(tile);
    }
  }
  return *free.at(random.Next(static_cast<int>(free.size())));
}

bool Wins(Board& board, Random& random) {
  while (board.RemainTile() > 0) {
    TileData* tile = board.GetBestMove(kPlayer).tile;
    if (!tile) tile = &AnyFreeTile(board, random);
    // A refused tile ends the game as a loss.
    if (!board.AddToStack(*tile, kPlayer)) return false;
    board.StackEnd(*tile, kPlayer);
  }
  return true;
}

}  // namespace

double WinRate(const AdvanceBoardLayoutData& layout, int kinds, Trial trial) {
  std::array<int, Board::kMostKindsDealt> ids{};
  std::iota(ids.begin(), ids.end(), 0);
  Random random(trial.seed);
  int wins = 0;
  for (int game = 0; game < trial.games; ++game) {
    Board board(layout, kHolderCapacity, false, random.NextBits());
    board.NewGame(kinds, ids);
    if (Wins(board, random)) ++wins;
  }
  // Without the cast, 3 wins in 4 games would give 0, not 0.75.
  return static_cast<double>(wins) / trial.games;
}

}  // namespace pellora::levels
