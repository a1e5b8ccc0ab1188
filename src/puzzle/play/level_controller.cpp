// Starting a level, and laying its boards out.

#include "puzzle/play/level_controller.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/log.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/pools/pool_particle.h"

namespace pellora {
namespace {

constexpr float kTopInset = 120;
constexpr float kTopInsetInMatch = 245;
constexpr float kSideMargins = 40;
constexpr float kBoardAboveHolder = 52;
constexpr float kShelfAboveHolder = 20;

/// A row may lose this share of its height to the shelf, at this much a second.
constexpr float kLargestSqueeze = 0.25f;
constexpr float kSqueezeSpeed = 0.5f;

constexpr float kDropTime = 0.6f;
constexpr float kDropDelayPerCell = 0.025f;
constexpr float kSlideTime = 0.8f;
constexpr float kDimTime = 0.3f;

}  // namespace

// Loads every layout only to see whether it throws. Just `LayoutError` becomes false; any other
// exception passes through.
bool LevelController::CanPlay(const LevelProperty& level) const {
  try {
    if (level.boardProperties.empty()) throw LayoutError("it has no boards");
    for (const BoardProperty& property : level.boardProperties) loadLayout(property.id);
    return true;
  } catch (const LayoutError& error) {
    log::Warning("The level \"{}\" cannot be played: {}", level.name, error.what());
    return false;
  }
}

void LevelController::Clear() {
  PoolTile::OfScene().FreeAll();
  PoolManager::Instance->poolFxTileCollect->FreeAll();
  PoolManager::Instance->poolFxGoldPart->FreeAll();
  locked = true;
  // Goes before `levelBoards`, which owns what it points to. The view maps keep their old entries
  // until `LayOutBoard`; with `board` null, `LateUpdate` and `RestoreDrawingOrder` return before
  // they reach them.
  board = nullptr;
  levelBoards.clear();
  outOfSpace_ = {};
}

bool LevelController::StartGame(const LevelProperty& level, std::vector<int> requireTiles,
                                std::vector<int> optionalTiles) {
  levelProperty = level;
  Clear();
  goldenTileCount = goldenTileCollected = boardIndex = 0;
  if (!CanPlay(level)) return false;

  for (const BoardProperty& property : level.boardProperties) {
    // With several boards the first is dealt without gold: of three, only the second and third are
    // golden. A single board is golden itself.
    const bool golden =
        level.goldenTileQuest && (level.boardProperties.size() == 1 || !levelBoards.empty());
    Board& dealt = *levelBoards.emplace_back(
        std::make_unique<Board>(loadLayout(property.id), maxHolderTileCount, golden, NextSeed()));
    dealt.NewGame(property.uniqTileCount, requireTiles, optionalTiles);
    goldenTileCount += dealt.GoldenTileCount();
  }

  // Needs all boards dealt, since they share one zoom, and must come before `LayOutBoard`, which
  // places tiles by `boardScale_` and `superUndoPositionY`.
  FitToScreen();
  OnGoldenTileChanged.Raise(nullptr, 0, goldenTileCount);
  LayOutBoard();
  return true;
}

void LevelController::FitToScreen() {
  const float inset = levelProperty.playType == PlayType::PvP ? kTopInsetInMatch : kTopInset;
  boardContainer->SetOffsets(boardContainer->OffsetMin(), {boardContainer->OffsetMax().x, -inset});

  const auto setScale = [this](float scale) {
    boardScale_ = scale;
    for (const auto& scaled : {boardContainer, tileHolder, tileHolder2}) {
      if (scaled) scaled->SetScale(scale);
    }
  };
  // The room is measured at scale 1, because the holder's own scale moves its top edge. Measuring
  // at the old zoom would let each call build on the last.
  setScale(1);
  float zoom = 1;
  for (const auto& each : levelBoards) zoom = std::min(zoom, ZoomFor(*each));
  setScale(zoom);

  // Measured again at the final scale. With the default grid height the point lies 20 + 47 = 67 of
  // the holder's units above its top.
  superUndoPositionY = HeightAboveHolder(kShelfAboveHolder + gridHeight);
  canvasSize_ = canvas->Size();
}

float LevelController::ZoomFor(const Board& fitted) const {
  const Vec2 size = fitted.GetBoardSize(gridWidth, gridHeight);
  // The container's centre is height 0, so a point below it is negative and the sign is turned. A
  // board 1000 high needs 500 below the centre; with room for 400 the zoom is 0.8. Small boards
  // are not enlarged.
  const float roomBelowCentre = -HeightAboveHolder(kBoardAboveHolder);
  return std::min(
      {1.0f, roomBelowCentre / (size.y / 2), (boardContainer->Size().x - kSideMargins) / size.x});
}

float LevelController::HeightAboveHolder(float distance) const {
  // The holder and the container are separate spaces, so the point travels through world space.
  const Vec2 point = tileHolder->ToWorld({0, tileHolder->LocalRect().max.y + distance});
  return boardContainer->FromWorld(point).y;
}

void LevelController::LateUpdate() {
  if (!IsInPlay()) return;
  if (canvas->Size() != canvasSize_) FollowScreen();
  // The squeeze is eased in over several frames, and waits while tiles enter or spin.
  if (squeeze_ < wantedSqueeze_ && !locked) MakeWayForShelf();
}

// The holders keep to the screen's edges and the board to its middle, so in a window that changes
// its shape the tiles off the board would be left behind.
void LevelController::FollowScreen() {
  // `canvasSize_` is still the old one here, so `LateUpdate` calls again each frame until every
  // tile rests.
  if (std::ranges::any_of(zList, &Tile::IsMoving)) return;
  FitToScreen();
  // A new fit moves the shelf too, so the squeeze is worked out afresh and applied at once,
  // without easing.
  squeeze_ = wantedSqueeze_ = SqueezeToClearShelf();
  for (const TileData* tile : TilesOnBoard()) {
    // While locked, tiles may be waiting off screen or be under way in an animation, which a new
    // position would disturb.
    if (!locked) ViewOf(*tile).object().SetLocalPosition(BoardPositionOf(*tile));
  }
  for (int player = 0; player < Board::kPlayerCount; ++player) {
    int slot = 0;
    for (const TileData* tile : board->GetStack(player)) {
      Tile& view = ViewOf(*tile);
      view.object().SetWorldPosition(GetHolderPosition(view, player, slot++));
    }
  }
}

// Finds the smallest squeeze that lifts each row tile clear of the shelf tiles it shares columns
// with, up to the limit. It works on dealt positions, so the squeeze already in force does not
// affect the result.
float LevelController::SqueezeToClearShelf() const {
  const std::vector<TileData*> tiles = TilesOnBoard();
  const float top = BoardTop();
  float squeeze = 0;
  for (const TileData* shelved : tiles) {
    if (!board->IsOnShelf(*shelved)) continue;
    const Vec2 obstacle = DealtPositionOf(*shelved);
    for (const TileData* tile : tiles) {
      const Vec2 at = DealtPositionOf(*tile);
      // Tiles two grid steps apart, a full tile width, stand side by side and cannot overlap.
      if (board->IsOnShelf(*tile) || std::abs(at.x - obstacle.x) >= 2 * gridWidth) continue;
      const float overlap = obstacle.y + Tile::kSize.y - at.y;
      // A squeeze moves a tile by that share of its distance to the top. One that is 540 below the
      // top and overlaps by 54 needs 54 / 540 = 0.1.
      if (overlap > 0) squeeze = std::max(squeeze, overlap / (top - at.y));
    }
  }
  return std::min(squeeze, kLargestSqueeze);
}

void LevelController::MakeWayForShelf() {
  std::vector<TileData*> rows = TilesOnBoard();
  std::erase_if(rows, [this](const TileData* tile) { return board->IsOnShelf(*tile); });
  // A tile on its way back from an undo is bound for its place as it was.
  const auto isMoving = [this](const TileData* tile) { return ViewOf(*tile).IsMoving(); };
  // All rows wait for the slowest, so that they close up together; `LateUpdate` asks again on the
  // next frame.
  if (std::ranges::any_of(rows, isMoving)) return;

  // At 0.5 a second the largest squeeze, 0.25, takes half a second.
  squeeze_ = std::min(squeeze_ + kSqueezeSpeed * DeltaTime(), wantedSqueeze_);
  for (const TileData* tile : rows) ViewOf(*tile).object().SetLocalPosition(BoardPositionOf(*tile));
}

// Swaps the views and lists over to `levelBoards[boardIndex]`, which must exist: `StartGame` has
// checked that there is a board, and `FinishBoard` stops before the index runs out. Input stays
// locked until the tiles that `StartAnim` sends have arrived.
void LevelController::LayOutBoard() {
  locked = true;
  squeeze_ = wantedSqueeze_ = 0;
  boardCleared_ = false;
  outOfSpace_ = {};
  activeTiles.clear();
  undoList.clear();
  data2Tiles.clear();
  tile2Data.clear();
  zList.clear();

  board = levelBoards[boardIndex].get();
  board->OnStackAction.Subscribe(*this, std::bind_front(&LevelController::FlyToSlot, this));
  board->OnShuffleAction.Subscribe(*this, std::bind_front(&LevelController::Spin, this));
  board->OnTileCollected.Subscribe(*this,
                                   [this](int player, TileData& a, TileData& b, TileData& c) {
                                     Collect(player, {&a, &b, &c});
                                   });
  board->OnGameCompleted.Subscribe(*this, [this](Board&, int) { FinishBoard(); });
  board->OnGameOver.Subscribe(*this, [this](Board&, int player) {
    // `exchange` hands back the old flag, so a repeated announcement stays silent until `FlyBack`,
    // `Clear` or a new board resets it.
    if (!std::exchange(outOfSpace_[player], true)) OnOutOfSpace.Raise();
  });

  for (TileData* tile : TilesOnBoard()) AddView(*tile);
  // Every view must be in `tile2Data` by now. The layer counts first: a tile of layer 1 sorts
  // after, and so in front of, any of layer 0, wherever they lie.
  std::ranges::stable_sort(zList, {}, [this](const Handle<Tile>& view) {
    const TileData& tile = *tile2Data.at(view.Get());
    return std::tuple(tile.layer, tile.cordinates.y, tile.cordinates.x);
  });
  RestoreDrawingOrder();
  OnBoardChanged.Raise(boardIndex, static_cast<int>(levelBoards.size()));
}

void LevelController::AddView(TileData& tile) {
  Tile& view = PoolTile::OfScene().Obtain(boardContainer.Get(), true);
  data2Tiles[&tile] = view;
  tile2Data[&view] = &tile;
  zList.emplace_back(view);

  const Vec2 screen = canvas->Size();
  // The first board waits above the screen and later ones to its right.
  const Vec2 offScreen = boardIndex > 0 ? Vec2{screen.x, 0} : Vec2{0, screen.y};
  Object& placed = view.object();
  placed.name = tile.ToString();
  placed.SetScale(1);
  placed.rotation = 0;
  placed.SetSize(Tile::kSize);
  // The container is scaled, so the way off screen must grow to match: at a zoom of 0.8, a screen
  // 1000 wide takes 1250 of its units.
  placed.SetLocalPosition(BoardPositionOf(tile) + offScreen / boardScale_);

  view.OnInit();
  view.OnTileClick.Subscribe(*this, [this](Tile& tapped) { OnTap(tapped); });
  view.ValidateZIndex = [this](Tile&) { RestoreDrawingOrder(); };
  view.pressFeedback = pressFeedback;
  RefreshLook(tile, 0);
  if (OnNewTile) OnNewTile(view);
}

void LevelController::StartAnim() {
  if (!IsInPlay()) return;
  const std::vector<TileData*> tiles = TilesOnBoard();
  wait = 0;
  // The full count is set before any tile moves, so an early arrival cannot unlock the board.
  waitCount = static_cast<int>(tiles.size());

  for (TileData* tile : tiles) {
    Tile& view = ViewOf(*tile);
    // On the first board, covered tiles without a mode drop in looking free and dim once they
    // land. Later boards dim while they slide.
    if (tile->tileModes == TileModes::None) view.SetTileActive(TileModes::None, true, 0);
    if (boardIndex > 0) {
      RefreshLook(*tile, kDimTime);
      view.MoveToLocal(BoardPositionOf(*tile), kSlideTime, 0, [this] { CountArrival(); });
      continue;
    }
    // Counts cells from the top left corner, so the board falls in diagonal waves. A tile 4 cells
    // to the right and 2 down starts after 6 * 0.025 = 0.15 seconds.
    const int cells =
        (tile->cordinates.x - board->LeftCell()) + (board->TopCell() - tile->cordinates.y);
    const auto arrive = [this, tile] {
      RefreshLook(*tile, kDimTime);
      CountArrival();
    };
    view.MoveToLocal(BoardPositionOf(*tile), kDropTime,
                     kDropDelayPerCell * static_cast<float>(cells), arrive, Ease::OutSine);
  }
}

// Shared by `StartAnim` and `Shuffle`. Each sets `wait` to 0 and locks or finds the board locked;
// the last arrival unlocks it.
void LevelController::CountArrival() {
  if (++wait < waitCount) return;
  locked = false;
  RestoreDrawingOrder();
}

void LevelController::RefreshFaces(const TileData& tile) {
  // A tile with a mode counts as face down until it can be selected. Its gold is then left out of
  // the picture, but `golden` keeps its value.
  const bool faceDown = tile.tileModes != TileModes::None && !board->CanSelect(tile);
  const bool showsGold = tile.golden >= 0 && !faceDown;
  ViewOf(tile).SetTileIcon(tileResolve(tile),
                           showsGold ? goldTileResolve(tile, tile.golden) : Sprite());
}

void LevelController::RefreshLook(TileData& tile, float duration) {
  const bool free = board->CanSelect(tile);
  RefreshFaces(tile);
  ViewOf(tile).SetTileActive(tile.tileModes, free, duration);

  // Looked up first so that `activeTiles` holds no tile twice, however often a look is refreshed;
  // a double entry would melt two gold parts in one move.
  const bool listed = std::ranges::find(activeTiles, &tile) != activeTiles.end();
  if (free && !listed) activeTiles.push_back(&tile);
  if (!free && listed) std::erase(activeTiles, &tile);
}

// Orders all tiles rather than the one that asks, since several may be out of place at once. Those
// under a finger or in flight stay in front.
void LevelController::RestoreDrawingOrder() {
  if (!board) return;
  int index = 0;
  for (const Handle<Tile>& view : zList) {
    // While locked, whole boards move, and their tiles still need their order.
    const bool inFlight = view->IsMoving() && !locked;
    if (tile2Data.at(view.Get())->state == TileState::OnBoard && !view->IsPressed() && !inFlight) {
      // `index` counts only the tiles placed here, which pushes the skipped ones behind them in
      // the sibling order and so in front on screen.
      view->object().SetSiblingIndex(index++);
    }
  }
}

std::vector<TileData*> LevelController::TilesOnBoard() const {
  std::vector<TileData*> tiles;
  if (!board) return tiles;
  for (const Board::Tiles& layer : board->LayerDatas()) {
    for (TileData* tile : layer) {
      if (tile->state == TileState::OnBoard) tiles.push_back(tile);
    }
  }
  return tiles;
}

bool LevelController::IsLastTileTaken() const {
  return board && board == levelBoards.back().get() && TilesOnBoard().empty();
}

Vec2 LevelController::BoardPositionOf(const TileData& tile) const {
  const Vec2 dealt = DealtPositionOf(tile);
  // With the top at 400 and a squeeze of 0.25, a tile at -400 shows at -200, while one at the top
  // stays put. Shelf tiles are exempt, as the rows make way for them.
  return board->IsOnShelf(tile) ? dealt : Vec2{dealt.x, Lerp(dealt.y, BoardTop(), squeeze_)};
}

float LevelController::BoardTop() const { return board->GetBoardSize(gridWidth, gridHeight).y / 2; }

Vec2 LevelController::DealtPositionOf(const TileData& tile) const {
  return board->GetBoardPosition(tile, gridWidth, gridHeight, offsetTile, superUndoPositionY)
      .Point();
}

Vec2 LevelController::GetHolderPosition(const Tile& view, int player, int slot) const {
  // Without a second holder both players' tiles go to the first.
  const Object& holder = player == 0 || !tileHolder2 ? *tileHolder : *tileHolder2;
  const float width = view.object().Size().x;
  const float left = holderPaddingLeft - holder.Size().x / 2;
  // Gives the tile's centre. In a holder 700 wide with a padding of 20, tiles 91 wide start at 20
  // - 350 + 45.5 = -284.5 and follow 91 apart.
  return holder.ToWorld({left + width / 2 + width * static_cast<float>(slot), holderPaddingBottom});
}

}  // namespace pellora
