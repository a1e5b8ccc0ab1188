#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "puzzle/rules/advance_board_layout_data.h"
#include "puzzle/rules/tile_data.h"

namespace pellora::Core::BoardNS {

/// The rules of one board: what covers what, the two holders, the boosters and the best move.
/// It has no view and no clock. It announces each move by an event, and is told by `StackEnd`
/// when the move has been shown. Player 0 is the human and player 1 the bot.
///
/// "Board order" is bottom layer first, each layer in list order.
class Board {
 public:
  using Tiles = std::vector<TileData*>;

  /// Slots per holder: more than its capacity, to leave room for a triple that is still in flight.
  static constexpr int INIT_STACK = 10;
  static constexpr int kPlayerCount = 2;
  static constexpr int kMostKindsDealt = 15;

  // The quarters of a tile.
  static constexpr int TOP_LEFT = 1;
  static constexpr int TOP_RIGHT = 2;
  static constexpr int BOTTOM_LEFT = 4;
  static constexpr int BOTTOM_RIGHT = 8;
  static constexpr int COVER_ALL = 15;

  // Why a best move was chosen.
  static constexpr int UNABLE_TO_MOVE = -1;          ///< For callers that cannot ask just now.
  static constexpr int TYPE_NONE = 0;                ///< There is no good move.
  static constexpr int TYPE_1_TILE_TO_STACK_2 = 1;   ///< It finishes a held pair.
  static constexpr int TYPE_2_TILE_TO_STACK_2 = 2;   ///< It frees a tile that finishes a held pair.
  static constexpr int TYPE_3_TILE_TO_STACK = 3;     ///< It joins a held single, a third in reach.
  static constexpr int TYPE_TILE_WIN_ON_STACK = 4;   ///< It scores best, and its kind is held.
  static constexpr int TYPE_TILE_WIN = 5;            ///< It scores best.
  static constexpr int TYPE_TILE_COLUMN = 6;         ///< It tops a pile.
  static constexpr int TYPE_FIRST = 7;               ///< Never answered.
  static constexpr int TYPE_TILE_WIN_IN_COLUMN = 8;  ///< It scores best, and opens a pile.

  struct BestMove {
    TileData* tile = nullptr;
    int type = TYPE_NONE;
  };

  /// Where a tile's centre is drawn, from the board's centre with y up, and its depth.
  struct Position {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec2 Point() const { return {x, y}; }
  };

  /// Builds the shipped layout `boardLayoutId`. Throws `LayoutError`.
  Board(int boardLayoutId, int maxHolderTileCount, bool goldenTileQuest);

  /// `seed` decides every deal, shuffle and tie of this board. Needs no running application.
  Board(const AdvanceBoardLayoutData& layout, int maxHolderTileCount, bool goldenTileQuest,
        std::uint64_t seed);

  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  /// (tile, player, slot): the tile must move to that slot, in place of any move it is making.
  Event<TileData&, int, int> OnStackAction;
  /// (tile, centre, radius, share): a shuffle gave the tile a kind; `share` runs from 0 towards 1.
  Event<TileData&, Vec2, float, float> OnShuffleAction;
  /// (board, player): that holder is full and at rest. Raised by every landing that finds it so.
  Event<Board&, int> OnGameOver;
  /// (board, player): whatever is left rests in the holders. Raised by every landing that finds it
  /// so. A listener of this or of `OnGameOver` may destroy the board.
  Event<Board&, int> OnGameCompleted;
  /// (player, the tile that landed, the one before it, the one before that).
  Event<int, TileData&, TileData&, TileData&> OnTileCollected;

  /// The layout's layers, bottom first, and then those of the shelf.
  const std::vector<Tiles>& LayerDatas() const { return layerDatas; }
  int TotalTile() const { return totalTile; }
  /// Tiles not yet collected.
  int RemainTile() const { return remainTile; }
  int GoldenTileCount() const { return goldenTileCount; }
  int LeftCell() const { return leftCell; }
  int RightCell() const { return rightCell; }
  /// The greatest y, which is the lowest row on screen.
  int TopCell() const { return topCell; }
  int BottomCell() const { return bottomCell; }

  // Covering and geometry (board.cpp).

  /// Whether the tile is on the board with nothing on it, not counting the tiles of `except`.
  bool CanSelect(const TileData& tile, std::span<const TileData* const> except = {}) const;
  bool CanSelect(const TileData& tile, const TileData& except) const;

  /// Whether the tiles on the board hide all of this one.
  bool IsCoverAll(const TileData& tile) const;

  /// The tile of `layer` at `cordinates`, in whatever state, or null.
  TileData* GetTile(int layer, Cell cordinates) const;

  /// The tiles of lower layers that this one overlaps, in whatever state.
  const Tiles& GetBottomTiles(const TileData& tile) const { return bottomTiles.at(&tile); }
  /// The tiles of higher layers that overlap this one, in whatever state.
  const Tiles& GetTopTiles(const TileData& tile) const { return topTiles.at(&tile); }

  /// `gridWidth` and `gridHeight` are the size of half a tile.
  Vec2 GetBoardSize(float gridWidth, float gridHeight) const;

  /// `offset` is the step between the tiles of a pile, and `superUndoPositionY` the shelf's height.
  Position GetBoardPosition(const TileData& tile, float gridWidth, float gridHeight, float offset,
                            float superUndoPositionY) const;

  // The holders (board_holder.cpp).

  /// The occupied slots, in order.
  std::span<TileData* const> GetStack(int player) const;

  /// Holder tiles that count against its capacity. A finished triple still in flight does not,
  /// so a fast player is never blocked by tiles that are about to vanish.
  int GetStackCount(int player) const;

  /// Whether the holder would take another tile.
  bool HasRoom(int player) const {
    return FreeSlots(player) > 0 && stackIndex[player] < INIT_STACK;
  }

  /// Sends a tile that `CanSelect` accepts to the slot behind its kind. False when there is no
  /// room.
  bool AddToStack(TileData& tile, int player);

  /// Reports that the move last announced for this tile has ended. Collects, wins and loses.
  void StackEnd(TileData& tile, int player);

  /// Puts a held tile back where it lay. No `StackEnd` may follow for a move that this cuts short.
  void Undo(TileData& tile, int player);

  // The deal and the boosters (board_deal.cpp).

  /// Deals from 1 to `kMostKindsDealt` kinds in whole triples: the required ones first, then the
  /// optional ones, then kind 0 for any still missing. Both lists are shuffled in place.
  void NewGame(int uniqueTileCount, std::span<int> requiredTileIds = {},
               std::span<int> optionalTileIds = {});

  bool IsOnShelf(const TileData& tile) const { return tile.layer >= initLayerCount; }

  /// Moves a random held tile onto the shelf above the holder, and answers it; null when the holder
  /// is empty. No `StackEnd` may follow for a move that this cuts short.
  TileData* SuperUndo(int player);

  /// Swaps kinds and gold among the tiles on the board, and answers how many it announced. The
  /// shuffle is fair `randomRate` times in 100; otherwise it buries the kinds of the held pairs.
  /// `center` and `radius` are only passed on to `OnShuffleAction`.
  int Shuffle(Vec2 center, float radius, int player, int randomRate);

  /// Whether some shuffle would let the player collect a triple with the room that is left.
  bool CanShuffle(int player) const;

  // The search (board_best_move.cpp).

  /// The tile to tap next, judged only by what a player can see.
  BestMove GetBestMove(int player);

 private:
  static constexpr int kTriple = 3;
  static constexpr int kDetachedLayer = -1;

  /// Neighbouring holder tiles of one kind, short of a triple.
  struct HeldGroup {
    int type;
    int count;

    bool IsPair() const { return count == 2; }
  };

  struct ScoredTile {
    TileData* tile;
    int score;
  };

  void CopyLayers(const AdvanceBoardLayoutData& layout);
  void MeasureBounds();
  void InheritModes();
  void LinkLayers();
  Tiles TilesOnBoard() const;

  /// The holder's singles and pairs, in slot order.
  std::vector<HeldGroup> HeldGroups(int player) const;
  int FreeSlots(int player) const { return maxHolderTileCount - GetStackCount(player); }
  /// -1 when the tile is not in that holder.
  int SlotOf(const TileData& tile, int player) const;
  void PlaceInSlot(TileData& tile, int player, int slot);
  void SlideToSlot(TileData& tile, int player, int slot);
  void RemoveSlot(int player, int slot);
  void CollectTripleEndingAt(int player, int slot);
  int RestingCount(int player) const;

  int ShelfLayerWithRoom();
  void Detach(TileData& tile);
  void NewLayer();
  void Attach(TileData& tile);

  std::vector<ScoredTile> ScoreTappableTiles(std::span<const HeldGroup> held) const;
  int CountSameTile(const TileData& data, std::vector<const TileData*>& except) const;
  bool Frees(const TileData& tile, int type) const;
  BestMove PickBestScoring(std::span<const ScoredTile> tappable, std::span<const HeldGroup> held);

  /// Never resized once built, so the addresses hold.
  std::vector<TileData> tiles_;
  Random random_;

  int maxHolderTileCount;
  std::vector<Tiles> layerDatas;
  std::vector<std::map<Cell, TileData*>> coor2Tiles;
  std::unordered_map<const TileData*, Tiles> topTiles;
  std::unordered_map<const TileData*, Tiles> bottomTiles;
  std::array<std::array<TileData*, INIT_STACK>, kPlayerCount> stack{};
  std::array<int, kPlayerCount> stackIndex{};
  int totalTile = 0;
  int remainTile = 0;
  int leftCell = INT32_MAX;
  int topCell = INT32_MIN;
  int rightCell = INT32_MIN;
  int bottomCell = INT32_MAX;
  /// Layers from this one up are the shelf.
  int initLayerCount = 0;
  int goldenTileCount = 0;
  bool goldenTileQuest;
  float width = 0;
  float height = 0;
  float centerX = 0;
  float centerY = 0;
  /// How many steps the longest downward pile hangs below its first tile.
  int lowerTiles = 0;
};

}  // namespace pellora::Core::BoardNS

namespace pellora {
using Core::BoardNS::Board;
}  // namespace pellora
