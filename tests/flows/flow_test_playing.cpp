// Winning and losing whatever is being played.

#include <algorithm>

#include "app/driver/playing.h"
#include "flows/flow_test.h"

namespace pellora {
namespace {

// Counts in the holder are taken modulo this, so three of a kind that still lie there count as no
// progress: 4 held give 1.
constexpr int kTriple = 3;

int CountOf(std::span<TileData* const> tiles, int kind) {
  return static_cast<int>(std::ranges::count(tiles, kind, &TileData::type));
}

/// The topmost free tile that a press would reach; null while no tap would be accepted.
TileData* NextTile(const LevelController* puzzle) {
  // The null check comes first because the callers pass on `shown::Puzzle()` as it is; the board
  // is only fetched once a level is in play.
  if (!puzzle || !puzzle->IsInPlay() || puzzle->IsLocked()) return nullptr;
  const Board& board = *puzzle->CurrentBoard();
  if (!board.HasRoom(0)) return nullptr;
  const std::vector<TileData*> tiles = puzzle->TilesOnBoard();
  // Searches from the back of the list, so among several free tiles the last one wins.
  const auto found = std::find_if(tiles.rbegin(), tiles.rend(), [&](const TileData* tile) {
    const Tile& view = puzzle->ViewOf(*tile);
    // A tile still on its way has no settled spot to press, and an empty `PointOn` means that no
    // press would reach it.
    return board.CanSelect(*tile) && !view.IsMoving() && shown::PointOn(view);
  });
  return found == tiles.rend() ? nullptr : *found;
}

/// Has `tile` trade faces with one of that kind, as a shuffle might have.
void GiveKind(LevelController& puzzle, TileData& tile, int kind) {
  if (tile.type == kind) return;
  const std::vector<TileData*> tiles = puzzle.TilesOnBoard();
  // The result is used unchecked, so `kind` must be on the board. `WinningKind` and `LosingKind`
  // both return only kinds that are.
  TileData& other = **std::ranges::find(tiles, kind, &TileData::type);
  // Trading instead of overwriting keeps the number of tiles of each kind, so the level can still
  // be solved. The gold moves along with the face.
  std::swap(tile.type, other.type);
  std::swap(tile.golden, other.golden);
  puzzle.RefreshLook(tile, 0);
  puzzle.RefreshLook(other, 0);
}

/// The kind on the board that is nearest to a triple in the holder.
int WinningKind(const LevelController& puzzle, const TileData& next) {
  const auto held = puzzle.CurrentBoard()->GetStack(0);
  const auto progress = [held](const TileData* tile) {
    return CountOf(held, tile->type) % kTriple;
  };
  // Needs a board with at least one tile, which `next` guarantees. With A, A, B held, a board tile
  // of kind A scores 2 and one of kind B scores 1, so A is chosen.
  const TileData* const best = std::ranges::max(puzzle.TilesOnBoard(), {}, progress);
  // Without progress, the tile keeps its own kind and `GiveKind` changes nothing.
  return progress(best) > 0 ? best->type : next.type;
}

/// A kind on the board that makes no triple. Where there is none, a whole triple becomes a new one.
std::optional<int> LosingKind(LevelController& puzzle) {
  const auto held = puzzle.CurrentBoard()->GetStack(0);
  const std::vector<TileData*> tiles = puzzle.TilesOnBoard();
  for (const TileData* tile : tiles) {
    // With none or one held, a further tile makes at most a pair.
    if (CountOf(held, tile->type) % kTriple < 2) return tile->type;
  }

  // Here each kind on the board already has a pair in the holder. More than three tiles are
  // needed, so that after three have changed at least one is left to go with that pair.
  const auto spare = std::ranges::find_if(
      tiles, [&](const TileData* tile) { return CountOf(tiles, tile->type) > kTriple; });
  if (spare == tiles.end()) return std::nullopt;
  int fresh = 0;
  while (CountOf(tiles, fresh) + CountOf(held, fresh) > 0) ++fresh;
  // `old` is a copy because the first tile changed is `*spare` itself; comparing with its live
  // type would miss the other two. `changed` goes up only for tiles of the old kind, so exactly
  // three change.
  for (int old = (*spare)->type, changed = 0; TileData * tile : tiles) {
    if (tile->type != old || changed++ >= kTriple) continue;
    tile->type = fresh;
    puzzle.RefreshLook(*tile, 0);
  }
  return fresh;
}

}  // namespace

LevelController& FlowTest::UntilPlayable(Caller caller) {
  if (!driver().RunUntil([] { return NextTile(shown::Puzzle()) != nullptr; })) {
    Stop("no tile can be tapped", caller);
  }
  return *shown::Puzzle();
}

std::optional<Vec2> FlowTest::RigTile(bool winning) {
  LevelController* const puzzle = shown::Puzzle();
  TileData* const tile = NextTile(puzzle);
  if (!tile) return std::nullopt;
  // A winning kind is found whenever there is a tile; only the losing choice can come back empty.
  const std::optional<int> kind = winning ? WinningKind(*puzzle, *tile) : LosingKind(*puzzle);
  if (!kind) return std::nullopt;
  GiveKind(*puzzle, *tile, *kind);
  return shown::PointOn(puzzle->ViewOf(*tile));
}

void FlowTest::TapWinningTiles(int count, Caller caller) {
  for (; count > 0; --count) {
    UntilPlayable(caller);
    // `value()` holds because `UntilPlayable` has just seen a tile and no time has passed since.
    driver().Tap(RigTile(/*winning=*/true).value());
    lastTap_ = GameTime();
  }
}

void FlowTest::TapLosingTiles(int count, Caller caller) {
  for (; count > 0; --count) {
    UntilPlayable(caller);
    const std::optional<Vec2> point = RigTile(/*winning=*/false);
    if (!point) Stop("the board has too few tiles left to lose with", caller);
    driver().Tap(*point);
    lastTap_ = GameTime();
  }
}

void FlowTest::TapTile(const Tile& tile) {
  driver().Tap(shown::PointOn(tile).value());
  lastTap_ = GameTime();
}

void FlowTest::WinLevel(Caller caller) {
  LevelController& puzzle = UntilPlayable(caller);
  const Tracked listener;
  bool won = false;
  puzzle.OnCompleted.Subscribe(listener, [&won](int) { won = true; });
  while (true) {
    // Also ends on the win, because after the last triple there is no tile left and
    // `UntilPlayable` alone would stop the test.
    Until([&] { return won || NextTile(&puzzle); }, Driver::kPatience, caller);
    if (won) return;
    TapWinningTiles(1, caller);
  }
}

void FlowTest::LoseLevel(Caller caller) {
  LevelController& puzzle = UntilPlayable(caller);
  const Tracked listener;
  bool lost = false;
  puzzle.OnOutOfSpace.Subscribe(listener, [&lost] { lost = true; });
  // None of these taps clears anything, so the free places are the number of taps: a holder for 7
  // with 2 in it would take 5. The listener is in place before the first of them, so the event
  // cannot be missed.
  TapLosingTiles(puzzle.maxHolderTileCount - puzzle.CurrentBoard()->GetStackCount(0), caller);
  Until([&lost] { return lost; }, Driver::kPatience, caller);
}

}  // namespace pellora
