/*
 * Suggests a player's next tap from the tiles held, the free slots and the tiles that can be taken
 * now. `GetBestMove` scores the tappable tiles once and then tries its rules in order, from
 * finishing a held pair down to merely taking a tile off a pile; the first match wins. A rule is
 * reached only when enough slots are free to carry it through. Scores look past the tappable
 * tiles, since `CountSameTile` follows those that each tap would open.
 */
#include <algorithm>

#include "puzzle/rules/board.h"

namespace pellora::Core::BoardNS {
namespace {

bool InPile(const TileData& tile) { return tile.tileModes != TileModes::None; }

}  // namespace

Board::BestMove Board::GetBestMove(int player) {
  const int free = FreeSlots(player);
  if (free < 1) return {};
  const auto held = HeldGroups(player);
  const auto tappable = ScoreTappableTiles(held);

  for (const HeldGroup& group : held) {
    if (!group.IsPair()) continue;
    for (const auto& [tile, score] : tappable) {
      if (tile->type == group.type) return {tile, TYPE_1_TILE_TO_STACK_2};
    }
  }
  // Both rules below use up two slots: one for a covering tile and one for the third of a pair, or
  // one each for the two tiles that join a single.
  if (free < 2) return {};

  for (const HeldGroup& group : held) {
    for (const auto& [tile, score] : tappable) {
      if (group.IsPair()) {
        if (Frees(*tile, group.type)) return {tile, TYPE_2_TILE_TO_STACK_2};
      } else if (tile->type == group.type && score >= kTriple) {
        return {tile, TYPE_3_TILE_TO_STACK};
      }
    }
  }
  // With only two slots free, a triple cannot be started from nothing, so the pile rule below is
  // all that remains.
  if (free >= kTriple && !tappable.empty()) return PickBestScoring(tappable, held);

  for (const auto& [tile, score] : tappable) {
    if (InPile(*tile)) return {tile, TYPE_TILE_COLUMN};
  }
  return {};
}

// A tile scores one for each tile of its kind that is held, tappable, or opened up by taking it.
std::vector<Board::ScoredTile> Board::ScoreTappableTiles(std::span<const HeldGroup> held) const {
  Tiles tappable = TilesOnBoard();
  std::erase_if(tappable, [this](const TileData* tile) { return !CanSelect(*tile); });

  std::vector<ScoredTile> scored;
  scored.reserve(tappable.size());
  std::vector<const TileData*> taken;
  for (TileData* tile : tappable) {
    taken.assign(1, tile);
    int score = CountSameTile(*tile, taken);
    // The count includes the tile itself. With one of the kind held, two tappable and none opened,
    // the score is 0 + 2 + 1 = 3, which meets `kTriple`.
    score += static_cast<int>(std::ranges::count(tappable, tile->type, &TileData::type));
    for (const HeldGroup& group : held) {
      if (group.type == tile->type) score += group.count;
    }
    scored.push_back({tile, score});
  }
  return scored;
}

// The visible tiles of this kind that come free, one after another, once `except` is gone. Each
// joins `except`.
int Board::CountSameTile(const TileData& data, std::vector<const TileData*>& except) const {
  int count = 0;
  for (const TileData* below : GetBottomTiles(data)) {
    // Skipping what `except` holds keeps a tile that is reached by two paths from being counted
    // twice.
    if (below->type != data.type || std::ranges::count(except, below) > 0) continue;
    if (!CanSelect(*below, except) || IsCoverAll(*below)) continue;
    except.push_back(below);
    count += 1 + CountSameTile(*below, except);
  }
  return count;
}

bool Board::Frees(const TileData& tile, int type) const {
  return std::ranges::any_of(GetBottomTiles(tile), [&](const TileData* below) {
    return below->type == type && CanSelect(*below, tile) && !IsCoverAll(*below);
  });
}

Board::BestMove Board::PickBestScoring(std::span<const ScoredTile> tappable,
                                       std::span<const HeldGroup> held) {
  // `max` needs at least one element, which the caller checks; for the same reason `best` cannot
  // end up empty.
  const int topScore = std::ranges::max(tappable, {}, &ScoredTile::score).score;
  Tiles best;
  for (const auto& [tile, score] : tappable) {
    if (score == topScore) best.push_back(tile);
  }

  for (TileData* tile : best) {
    if (InPile(*tile) && !GetBottomTiles(*tile).empty()) return {tile, TYPE_TILE_WIN_IN_COLUMN};
  }
  for (const HeldGroup& group : held) {
    const auto alike = std::ranges::find(best, group.type, &TileData::type);
    if (alike != best.end()) return {*alike, TYPE_TILE_WIN_ON_STACK};
  }
  return {best[random_.Next(static_cast<int>(best.size()))], TYPE_TILE_WIN};
}

}  // namespace pellora::Core::BoardNS
