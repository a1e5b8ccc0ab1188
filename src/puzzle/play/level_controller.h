#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "puzzle/play/tile.h"
#include "puzzle/rules/board.h"
#include "puzzle/rules/level_property.h"

namespace pellora {

/// Plays one level on one screen: lays its boards out as tiles, turns taps into moves, and shows
/// every move that the board announces. Player 0 is the human and player 1 the bot.
///
/// `BuildPlayArea` makes one with its objects. The scene must have a `PoolManager`.
class LevelController : public Component {
 public:
  using TileResolve = std::function<Sprite(const TileData&)>;
  using GoldTileResolve = std::function<Sprite(const TileData&, int part)>;

  /// Where each of the four gold parts lies on a tile.
  static constexpr std::array<Vec2, 4> PARTS{{{34, 39}, {24, -18}, {-11, -21}, {-17, 17}}};

  // The scene

  /// The parent of the tiles. It stretches: each start sets its distance from its parent's top.
  Handle<Object> boardContainer;
  Handle<Object> tileHolder;
  Handle<Object> tileHolder2;  ///< May be absent.
  Handle<Object> fxContainer;
  /// Tiles enter from as far away as this is high or wide.
  Handle<Object> canvas;

  int maxHolderTileCount = 7;
  /// The step between the tiles of a pile.
  float offsetTile = 10;
  /// Half a tile.
  float gridWidth = 45.5f;
  float gridHeight = 47;
  float holderPaddingLeft = 20;
  float holderPaddingBottom = 7;

  // What the screen hands in

  TileResolve tileResolve;
  GoldTileResolve goldTileResolve;
  /// In world units a second.
  std::function<float()> tileVelocity = [] { return 200.0f; };
  /// The sound and the feel of a press, and of a triple.
  Action pressFeedback;
  Action collectFeedback;
  /// Throws `LayoutError`.
  std::function<AdvanceBoardLayoutData(int id)> loadLayout = [](int id) {
    return AdvanceBoardLayoutData::Load(id);
  };

  // What it reports

  /// A holder is full and at rest. Raised once, until a tile has been taken out of it.
  Event<> OnOutOfSpace;
  /// (golden tiles collected): the last board is cleared. Raised once.
  Event<int> OnCompleted;
  /// (index, count): a board has been laid out, off screen until `StartAnim`.
  Event<int, int> OnBoardChanged;
  /// (the golden tile that left the board or null at the start, collected, total).
  Event<Tile*, int, int> OnGoldenTileChanged;
  /// A tap was accepted.
  Event<Tile&> TileClick;
  /// (player, view, tile, place from 0 to 2): once for each tile of a triple.
  std::function<void(int, Tile&, TileData&, int)> OnTileCollect;
  std::function<void(Tile&)> OnNewTile;

  // The level

  /// Whether the level has boards and all of their layouts load. Logs why not.
  bool CanPlay(const LevelProperty& level) const;

  /// Deals the level and lays out its first board. One that cannot be played leaves the screen
  /// empty, and gives false.
  bool StartGame(const LevelProperty& level, std::vector<int> requireTiles,
                 std::vector<int> optionalTiles = {});

  /// Brings the board in. Input is locked until all of it has arrived.
  void StartAnim();

  /// Takes every tile and effect off the screen; nothing more is reported until the next start.
  void Clear();

  // The boosters. Each answers whether it acted.

  bool Undo(int player);
  bool SuperUndo(int player);
  /// `rate` is the chance in percent of a fair shuffle. Refused while locked or with no tile.
  bool Shuffle(int player, int rate);
  bool CanShuffle(int player) const { return IsInPlay() && board->CanShuffle(player); }

  // The bot

  /// The best move's type; `Board::UNABLE_TO_MOVE` while locked or when there is none.
  int GetBestMove(int player);
  /// Plays the best move and gives its type; `Board::UNABLE_TO_MOVE` while locked.
  int AutoMove(int player);

  // Looking

  float BoardScale() const { return boardScale_; }
  int CollectedGoldenTiles() const { return goldenTileCollected; }
  int RemainTiles() const { return board ? board->RemainTile() : 0; }
  bool IsLocked() const { return locked; }

  /// Whether a board has been laid out and not yet cleared.
  bool IsInPlay() const { return board && !boardCleared_; }
  bool IsOutOfSpace(int player) const { return outOfSpace_.at(player); }

  /// Whether the level's last tile has been taken, though it may not have landed.
  bool IsLastTileTaken() const;

  /// Null before the first start.
  Board* CurrentBoard() const { return board; }
  /// In board order.
  std::vector<TileData*> TilesOnBoard() const;
  Tile& ViewOf(const TileData& tile) const { return *data2Tiles.at(&tile); }
  Vec2 GetHolderPosition(const Tile& view, int player, int slot) const;
  /// In the space of `boardContainer`.
  Vec2 BoardPositionOf(const TileData& tile) const;

  /// Shows a tile on the board as it now is: its face, its gold, and whether it can be taken.
  void RefreshLook(TileData& tile, float duration);

 private:
  void LateUpdate() override;

  void FitToScreen();
  void FollowScreen();
  float ZoomFor(const Board& fitted) const;
  /// The height, in the space of `boardContainer`, of a point that far above the holder.
  float HeightAboveHolder(float distance) const;

  /// Where the board puts a tile, before any squeeze.
  Vec2 DealtPositionOf(const TileData& tile) const;
  float BoardTop() const;
  float SqueezeToClearShelf() const;
  void MakeWayForShelf();

  void LayOutBoard();
  void AddView(TileData& tile);
  void RefreshFaces(const TileData& tile);
  void RestoreDrawingOrder();
  void CountArrival();

  void OnTap(Tile& view);
  bool Take(TileData& tile, int player);
  void FlyToSlot(TileData& tile, int player, int slot);
  void LeaveBoard(TileData& tile);
  void MeltGold();
  void RefreshTilesUnder(const TileData& tile);
  void Collect(int player, const std::array<TileData*, 3>& triple);
  void FinishBoard();

  void FlyBack(TileData& tile, int player, float duration);
  void Spin(TileData& tile, Vec2 center, float radius, float share);

  LevelProperty levelProperty;
  std::vector<std::unique_ptr<Board>> levelBoards;
  Board* board = nullptr;
  int boardIndex = 0;

  std::unordered_map<const TileData*, Handle<Tile>> data2Tiles;
  std::unordered_map<const Tile*, TileData*> tile2Data;
  /// The tiles that show as free, which are those whose gold melts.
  std::vector<TileData*> activeTiles;
  /// Taken by player 0 since the last triple, shuffle or super undo.
  std::vector<Handle<Tile>> undoList;
  /// Back to front.
  std::vector<Handle<Tile>> zList;

  /// The tile that is being taken. Later announcements of it only change its slot.
  const TileData* leaving_ = nullptr;

  bool locked = true;
  /// The finished and the expected animations of a locked phase.
  int wait = 0;
  int waitCount = 0;

  bool boardCleared_ = false;
  std::array<bool, Board::kPlayerCount> outOfSpace_{};

  int goldenTileCount = 0;
  int goldenTileCollected = 0;
  float superUndoPositionY = 0;
  float boardScale_ = 1;
  Vec2 canvasSize_;

  /// A tall board reaches down behind the shelf of the super undo. Once that is used, the rows
  /// close up toward the board's top by this share of their distance, so that it hides no tile.
  float squeeze_ = 0;
  float wantedSqueeze_ = 0;
};

}  // namespace pellora
