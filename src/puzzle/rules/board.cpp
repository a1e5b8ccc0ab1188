/*
 * Builds a board from a layout, then answers what covers what and where each tile is drawn. The
 * constructor's steps depend on their order: CopyLayers fills the tiles and the coordinate maps
 * that the later steps read. The links between tiles record overlap alone, so CanSelect and
 * IsCoverAll look at each tile's state to see whether it still lies on the board. Cell coordinates
 * grow downwards and drawn positions upwards; GetBoardPosition converts between them.
 */
#include "puzzle/rules/board.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pellora::Core::BoardNS {
namespace {

/// Every offset at which a tile overlaps one beneath it, in the order in which links are made.
constexpr std::array<Cell, 9> DIRECTIONS = {
    {{-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, 0}, {0, -1}, {1, 0}, {1, -1}, {1, 1}}};

/// The quarters that a tile at each of those offsets hides.
constexpr std::array<int, DIRECTIONS.size()> COVERS = {
    Board::TOP_LEFT | Board::BOTTOM_LEFT,
    Board::TOP_LEFT,
    Board::BOTTOM_LEFT,
    Board::TOP_LEFT | Board::TOP_RIGHT,
    Board::COVER_ALL,
    Board::BOTTOM_LEFT | Board::BOTTOM_RIGHT,
    Board::TOP_RIGHT | Board::BOTTOM_RIGHT,
    Board::BOTTOM_RIGHT,
    Board::TOP_RIGHT,
};

/// The height that a board sets aside for each step of a downward pile.
constexpr int kRoomPerLowerTile = 10;

// Coordinates count half tiles, so neighbours that just touch lie 2 apart.
constexpr int kCellsPerTile = 2;

// Which way each higher tile of a pile is shifted, with y up. Go by the vectors: the Right mode
// shifts to the left and the Left mode to the right.
Vec2 PileDirection(TileModes mode) {
  switch (mode) {
    case TileModes::UpperOfsetDependent:
      return {0, 1};
    case TileModes::LowerOfsetDependent:
      return {0, -1};
    case TileModes::RightOfsetDependent:
      return {-1, 0};
    case TileModes::LeftOfsetDependent:
      return {1, 0};
    case TileModes::None:
      break;
  }
  return {};
}

}  // namespace

Board::Board(int boardLayoutId, int maxHolderTileCount, bool goldenTileQuest)
    : Board(AdvanceBoardLayoutData::Load(boardLayoutId), maxHolderTileCount, goldenTileQuest,
            NextSeed()) {}

Board::Board(const AdvanceBoardLayoutData& layout, int maxHolderTileCount, bool goldenTileQuest,
             std::uint64_t seed)
    : random_(seed), maxHolderTileCount(maxHolderTileCount), goldenTileQuest(goldenTileQuest) {
  CopyLayers(layout);
  // Comes before InheritModes, so that lowerTiles counts only the modes written in the layout and
  // not those passed down.
  MeasureBounds();
  InheritModes();
  LinkLayers();
}

void Board::CopyLayers(const AdvanceBoardLayoutData& layout) {
  // The level tool builds boards by the thousand on every core, where nothing reads these lines.
  const bool logged = log::DebugIsRead();
  if (logged) log::Debug("Board layout:\n{}", layout.ToString());
  for (const auto& layer : layout.LayerDatas) totalTile += std::ssize(layer);
  remainTile = totalTile;
  // The layers, maps and links all keep pointers into tiles_. Without room for every tile up
  // front, a later emplace_back could move them and leave those pointers dangling.
  tiles_.reserve(totalTile);
  for (const auto& layer : layout.LayerDatas) {
    NewLayer();
    for (const TileData& record : layer) {
      TileData& tile = tiles_.emplace_back(record);
      tile.layer = initLayerCount;
      if (logged) log::Debug("tileData.cordinates: ({}, {})", tile.cordinates.x, tile.cordinates.y);
      layerDatas.back().push_back(&tile);
      coor2Tiles.back()[tile.cordinates] = &tile;
    }
    // Raised after each layer, so during the loop it is the index of the layer being filled, and
    // afterwards the first layer of the shelf.
    ++initLayerCount;
  }
}

void Board::MeasureBounds() {
  std::map<Cell, int> lowerTilesAt;
  for (const TileData& tile : tiles_) {
    leftCell = std::min(leftCell, tile.cordinates.x);
    rightCell = std::max(rightCell, tile.cordinates.x);
    topCell = std::max(topCell, tile.cordinates.y);
    bottomCell = std::min(bottomCell, tile.cordinates.y);
    if (tile.tileModes == TileModes::LowerOfsetDependent) {
      // The increment comes after the value is used, so the first tile at a cell counts 0 steps
      // and the third 2: a pile of three hangs two steps down.
      lowerTiles = std::max(lowerTiles, lowerTilesAt[tile.cordinates]++);
    }
  }
  // Measured between the outermost coordinates, without the extent of a tile itself: x from 0 to 6
  // gives a width of 6 and a centre of 3.
  width = static_cast<float>(rightCell - leftCell);
  height = static_cast<float>(topCell - bottomCell);
  centerX = static_cast<float>(leftCell + rightCell) / 2;
  centerY = static_cast<float>(topCell + bottomCell) / 2;
}

// Going bottom first, a mode is passed down one layer and no further.
void Board::InheritModes() {
  for (TileData& tile : tiles_) {
    // A mode written in the layout wins over one from above.
    if (tile.tileModes != TileModes::None) continue;
    if (const TileData* above = GetTile(tile.layer + 1, tile.cordinates)) {
      tile.tileModes = above->tileModes;
    }
  }
}

void Board::LinkLayers() {
  for (const TileData& tile : tiles_) {
    // Indexing creates an entry even for a tile that nothing overlaps, which GetTopTiles and
    // GetBottomTiles need, as they look up with at().
    Tiles& above = topTiles[&tile];
    Tiles& below = bottomTiles[&tile];
    for (int layer = 0; layer < initLayerCount; ++layer) {
      // All other layers are searched and not just the adjacent ones, so a tile two layers up also
      // covers this one when nothing lies between.
      if (layer == tile.layer) continue;
      for (const Cell offset : DIRECTIONS) {
        if (TileData* other = GetTile(layer, tile.cordinates + offset)) {
          (layer < tile.layer ? below : above).push_back(other);
        }
      }
    }
  }
}

Board::Tiles Board::TilesOnBoard() const {
  Tiles onBoard;
  onBoard.reserve(remainTile);
  for (const Tiles& layer : layerDatas) {
    for (TileData* tile : layer) {
      if (tile->state == TileState::OnBoard) onBoard.push_back(tile);
    }
  }
  return onBoard;
}

bool Board::CanSelect(const TileData& tile, std::span<const TileData* const> except) const {
  if (tile.state != TileState::OnBoard) return false;
  for (const TileData* above : GetTopTiles(tile)) {
    // Tiles in `except` are matched by address. Passing a tile that is about to be taken tells
    // whether this one would then be free.
    if (above->state == TileState::OnBoard && std::ranges::count(except, above) == 0) return false;
  }
  return true;
}

bool Board::CanSelect(const TileData& tile, const TileData& except) const {
  // The temporary array lives until the call returns, as long as the span needs it.
  return CanSelect(tile, std::array{&except});
}

// Gathers the hidden quarters as bits. Tiles one cell to the left and one to the right give 5 and
// 10, together 15, so the two hide it completely although neither does alone.
bool Board::IsCoverAll(const TileData& tile) const {
  int hidden = 0;
  for (const TileData* above : GetTopTiles(tile)) {
    if (above->state != TileState::OnBoard) continue;
    const auto offset = std::ranges::find(DIRECTIONS, above->cordinates - tile.cordinates);
    if (offset != DIRECTIONS.end()) hidden |= COVERS[offset - DIRECTIONS.begin()];
  }
  return hidden == COVER_ALL;
}

TileData* Board::GetTile(int layer, Cell cordinates) const {
  // Answering null beyond the ends lets InheritModes ask for the layer above the topmost one.
  if (layer < 0 || layer >= std::ssize(coor2Tiles)) return nullptr;
  const auto found = coor2Tiles[layer].find(cordinates);
  return found == coor2Tiles[layer].end() ? nullptr : found->second;
}

// Adds the tile's own two cells to the span of coordinates. A width of 6, a height of 4 and
// lowerTiles of 2 give 8 grid widths by 6 grid heights plus 20.
Vec2 Board::GetBoardSize(float gridWidth, float gridHeight) const {
  return {
      (width + kCellsPerTile) * gridWidth,
      (height + kCellsPerTile) * gridHeight + static_cast<float>(lowerTiles * kRoomPerLowerTile)};
}

Board::Position Board::GetBoardPosition(const TileData& tile, float gridWidth, float gridHeight,
                                        float offset, float superUndoPositionY) const {
  const float dx = static_cast<float>(tile.cordinates.x) - centerX;
  const float dy = centerY - static_cast<float>(tile.cordinates.y);
  // Raised by half of the room set aside for downward piles, so that all of it ends up below the
  // tiles: 10 for two steps.
  Vec2 point{dx * gridWidth,
             dy * gridHeight + static_cast<float>(lowerTiles * kRoomPerLowerTile / 2)};

  if (tile.tileModes != TileModes::None) {
    const bool shelved = IsOnShelf(tile);
    // Replaces the height worked out from the cell, while x still follows the tile's coordinates.
    if (shelved) point.y = superUndoPositionY;
    float steps = 0;
    for (int layer = shelved ? initLayerCount : 0; layer < tile.layer; ++layer) {
      // Counts the lower tiles of the same cell, on the shelf only those of the shelf. GetTile
      // ignores their state, so taking a tile does not by itself shift the others. The third tile
      // of a pile moves two offsets.
      if (GetTile(layer, tile.cordinates)) ++steps;
    }
    point += PileDirection(tile.tileModes) * (steps * offset);
  }

  // Depth grows by 1 for each column to the right, by `width` for each row down and by `width *
  // height` for each layer: 1, 6 and 24 on a board of width 6 and height 4.
  const float z = dx + width * (height - 1 - dy) + width * static_cast<float>(tile.layer) * height;
  return {point.x, point.y, z};
}

}  // namespace pellora::Core::BoardNS
