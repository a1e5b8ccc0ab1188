// Taps, flights, triples and boosters.

#include <algorithm>

#include "foundation/pools/pool_manager.h"
#include "foundation/pools/pool_particle.h"
#include "puzzle/play/level_controller.h"

namespace pellora {
namespace {

constexpr float kUncoverTime = 0.3f;
constexpr float kUndoTime = 0.5f;
constexpr float kSuperUndoTime = 0.3f;
constexpr int kTilesPerSuperUndo = 3;

constexpr float kSmallestSpinRadius = 0.5f * kCanvasUnitsPerWorldUnit;
constexpr float kLargestSpinRadius = 1.5f * kCanvasUnitsPerWorldUnit;

void PopAway(Tile& view) {
  // The view returns to the pool from the callback of its `Collect`, so callers must not free it
  // themselves.
  view.Collect([&view] { PoolTile::OfScene().Free(view); });
}

}  // namespace

void LevelController::OnTap(Tile& view) {
  const auto entry = tile2Data.find(&view);
  // Views of an earlier board lost their entries in `LayOutBoard`.
  if (entry == tile2Data.end()) return;
  if (!locked && Take(*entry->second, 0)) return TileClick.Raise(view);
  // A refused tile may still stand in front from the press; an accepted one is in flight and
  // belongs there.
  RestoreDrawingOrder();
}

bool LevelController::Take(TileData& tile, int player) {
  if (!board->CanSelect(tile)) return false;
  // Set around `AddToStack`, because the board's announcement reaches `FlyToSlot` during that
  // call. There it tells the tile that leaves the board from those that only shift to another
  // slot.
  leaving_ = &tile;
  const bool taken = board->AddToStack(tile, player);
  leaving_ = nullptr;
  if (taken && player == 0) undoList.emplace_back(ViewOf(tile));
  return taken;
}

void LevelController::FlyToSlot(TileData& tile, int player, int slot) {
  if (levelProperty.luckyWin) RefreshFaces(tile);
  if (&tile == leaving_) LeaveBoard(tile);

  Tile& view = ViewOf(tile);
  const Vec2 target = GetHolderPosition(view, player, slot);
  const float speed = tileVelocity() * kCanvasUnitsPerWorldUnit;
  // The landing is reported only if the current board is the one it took off from and has not been
  // cleared.
  const auto land = [this, &tile, player, flownOn = board] {
    if (board == flownOn && IsInPlay()) board->StackEnd(tile, player);
  };
  // The time follows from the distance, so all flights have one speed: 600 units at 1200 a second
  // take half a second.
  view.MoveTo(target, land, Distance(view.object().WorldPosition(), target) / speed);
}

// The order matters. The tile leaves `activeTiles` and gives up its gold before `MeltGold`, so its
// own gold is counted, not melted. The tiles beneath are refreshed last: they join `activeTiles`
// only then, and lose no gold to the very move that frees them.
void LevelController::LeaveBoard(TileData& tile) {
  Tile& view = ViewOf(tile);
  view.SetTileActive(TileModes::None, true, 0);
  view.SetCanClick(false);
  view.SetTakesTouches(false);
  view.object().SetAsLastSibling();
  std::erase(activeTiles, &tile);

  if (tile.golden >= 0) {
    tile.golden = TileData::kNotGolden;
    OnGoldenTileChanged.Raise(&view, ++goldenTileCollected, goldenTileCount);
    RefreshFaces(tile);
  }
  MeltGold();
  RefreshTilesUnder(tile);
}

void LevelController::MeltGold() {
  for (TileData* tile : activeTiles) {
    // One that an undo is about to cover is still listed.
    if (tile->golden < 0 || !board->CanSelect(*tile)) continue;
    const Vec2 point = ViewOf(*tile).object().ToWorld(PARTS.at(tile->golden));
    // The point above belongs to the part that is lost now. Parts run from 0 to 3, so the step
    // from 3 to 4 ends the gold.
    if (++tile->golden == std::ssize(PARTS)) tile->golden = TileData::kNotGolden;
    PoolManager::Instance->poolFxGoldPart->PlayAt(*fxContainer, point);
    // `RefreshLook` would not do here, as it can change `activeTiles` while the loop walks it.
    RefreshFaces(*tile);
  }
}

void LevelController::RefreshTilesUnder(const TileData& tile) {
  for (TileData* under : board->GetBottomTiles(tile)) {
    if (under->state == TileState::OnBoard) RefreshLook(*under, kUncoverTime);
  }
}

void LevelController::Collect(int player, const std::array<TileData*, 3>& triple) {
  if (collectFeedback) collectFeedback();
  for (const TileData* tile : triple) {
    Tile& view = ViewOf(*tile);
    PopAway(view);
    PoolManager::Instance->poolFxTileCollect->PlayAt(*fxContainer, view.object().WorldPosition());
  }
  // A loop of its own, so that all three tiles have begun to vanish before the first handler runs.
  // Without a handler it does nothing.
  for (int place = 0; OnTileCollect && place < std::ssize(triple); ++place) {
    OnTileCollect(player, ViewOf(*triple[place]), *triple[place], place);
  }
  undoList.clear();
}

void LevelController::FinishBoard() {
  // Ends `IsInPlay` before anyone is told, so boosters called from a handler are refused.
  boardCleared_ = true;
  // After the last board the index equals the count, and `LayOutBoard` would read past the end.
  if (++boardIndex == std::ssize(levelBoards)) return OnCompleted.Raise(goldenTileCollected);

  // A match can leave tiles in the holders, which the next board finds empty.
  for (int player = 0; player < Board::kPlayerCount; ++player) {
    for (const TileData* tile : board->GetStack(player)) PopAway(ViewOf(*tile));
  }
  LayOutBoard();
}

bool LevelController::Undo(int player) {
  if (!IsInPlay() || undoList.empty()) return false;
  TileData& tile = *tile2Data.at(undoList.back().Get());
  undoList.pop_back();
  // The board takes the tile back first, since `FlyBack` asks it for the tile's place and for the
  // tiles below.
  board->Undo(tile, player);
  FlyBack(tile, player, kUndoTime);
  return true;
}

bool LevelController::SuperUndo(int player) {
  if (!IsInPlay() || board->GetStackCount(player) == 0) return false;
  undoList.clear();
  // Moves fewer when the holder runs out: with two tiles, both go.
  for (int moved = 0; moved < kTilesPerSuperUndo && board->GetStackCount(player) > 0; ++moved) {
    TileData& tile = *board->SuperUndo(player);
    Tile& view = ViewOf(tile);
    view.object().name = tile.ToString();
    // Goes to the end of the list, so that the shelf is drawn in front of the board, the latest
    // tile foremost.
    std::erase(zList, &view);
    zList.emplace_back(view);
    activeTiles.push_back(&tile);
    FlyBack(tile, player, kSuperUndoTime);
  }
  // Only raises the goal; `LateUpdate` closes the rows up once they are at rest.
  wantedSqueeze_ = std::max(wantedSqueeze_, SqueezeToClearShelf());
  return true;
}

void LevelController::FlyBack(TileData& tile, int player, float duration) {
  outOfSpace_[player] = false;
  // Tiles about to be covered refuse clicks from the start of the flight. Their look follows on
  // landing.
  for (const TileData* under : board->GetBottomTiles(tile)) ViewOf(*under).SetCanClick(false);

  // Until it lands, a tap there goes to whatever it is flying over.
  Tile& view = ViewOf(tile);
  view.object().SetAsLastSibling();
  view.MoveToLocal(BoardPositionOf(tile), duration, 0, [this, &tile, &view] {
    // Reverses what `LeaveBoard` switched off.
    view.SetTakesTouches(true);
    RefreshTilesUnder(tile);
    RefreshLook(tile, kUncoverTime);
    RestoreDrawingOrder();
  });
}

bool LevelController::Shuffle(int player, int rate) {
  const std::vector<TileData*> tiles = TilesOnBoard();
  if (locked || tiles.empty()) return false;

  // A spin ends where it began, so a tile on its way back must first get there.
  for (const TileData* tile : tiles) ViewOf(*tile).FinishMove();

  Rect box = Rect::Around(ViewOf(*tiles.front()).object().WorldPosition(), {});
  for (const TileData* tile : tiles) {
    const Vec2 at = ViewOf(*tile).object().WorldPosition();
    box = {{std::min(box.min.x, at.x), std::min(box.min.y, at.y)},
           {std::max(box.max.x, at.x), std::max(box.max.y, at.y)}};
  }
  // Half the shorter side, within limits. A single tile or a single row gives a box without area,
  // and so the smallest radius.
  const float radius =
      std::clamp(std::min(box.Width(), box.Height()) / 2, kSmallestSpinRadius, kLargestSpinRadius);

  undoList.clear();
  wait = 0;
  locked = true;
  // The board must announce one spin for each tile counted here: `Spin` ends in `CountArrival`,
  // and with fewer arrivals the lock would stay.
  waitCount = board->Shuffle(box.Centre(), radius, player, rate);
  return true;
}

void LevelController::Spin(TileData& tile, Vec2 center, float radius, float share) {
  ViewOf(tile).Rotate(
      center, radius, share, [this, &tile] { RefreshLook(tile, 0); }, [this] { CountArrival(); });
}

int LevelController::GetBestMove(int player) {
  // `board` is null at first and after `Clear`, both of which also set `locked`, so this check
  // comes before any use of it.
  if (locked) return Board::UNABLE_TO_MOVE;
  const Board::BestMove move = board->GetBestMove(player);
  return move.tile ? move.type : Board::UNABLE_TO_MOVE;
}

int LevelController::AutoMove(int player) {
  if (locked) return Board::UNABLE_TO_MOVE;
  const Board::BestMove move = board->GetBestMove(player);
  if (move.tile) Take(*move.tile, player);
  // Without a tile the board's own type is passed on, unlike in `GetBestMove`; `ComputerAI` tries
  // a shuffle on `TYPE_NONE`.
  return move.type;
}

}  // namespace pellora
