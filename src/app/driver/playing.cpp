/*
 * Finds the puzzle on show and a point where a tap would really take a tile. A tile counts only if
 * the board lets it be selected and a hit test at some point on it returns that very tile, so
 * whatever covers it is respected. The point is converted to screen pixels, ready to be sent as
 * input.
 */
#include "app/driver/playing.h"

#include "app/driver/shown_objects.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"

namespace pellora::shown {

LevelController* Puzzle() {
  const Object* const object = Named("levelController");
  return object ? object->Get<LevelController>() : nullptr;
}

std::optional<Vec2> PointOn(const Tile& tile) {
  // Tiles on the shelf can hide the middle of one that is free.
  for (const float y : {0.0f, 0.42f, -0.42f}) {
    for (const float x : {0.0f, -0.42f, 0.42f}) {
      const Vec2 point = tile.object().ToWorld(Tile::kSize * Vec2{x, y});
      if (Input::Current().HitTest(point) == &tile.object()) {
        return Stage::Current().canvas.ToScreen(point);
      }
    }
  }
  return std::nullopt;
}

std::optional<Vec2> BestTile() {
  const LevelController* const puzzle = Puzzle();
  if (!puzzle || !puzzle->IsInPlay() || puzzle->IsLocked()) return std::nullopt;
  Board& board = *puzzle->CurrentBoard();
  if (!board.HasRoom(0)) return std::nullopt;

  std::vector<TileData*> choices = puzzle->TilesOnBoard();
  // The best move goes in front to be tried first. It may then be in the list twice, which costs
  // no more than a second look.
  if (TileData* best = board.GetBestMove(0).tile) choices.insert(choices.begin(), best);
  for (const TileData* tile : choices) {
    if (!board.CanSelect(*tile)) continue;
    // A tile with no reachable point is passed over for the next one.
    if (const auto point = PointOn(puzzle->ViewOf(*tile))) return point;
  }
  return std::nullopt;
}

}  // namespace pellora::shown
