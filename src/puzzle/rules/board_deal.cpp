/*
 * Deals kinds onto the tiles of a new game, returns a held tile to a shelf, and swaps faces among
 * the tiles on the board. The shelf is made of the layers from `initLayerCount` up, and grows by
 * one when those there have no room. `layerDatas`, `coor2Tiles`, `topTiles` and `bottomTiles`
 * together describe where a tile lies. `Attach` and `Detach` update them as one and find the
 * entries by the tile's `layer` and `cordinates`, which must therefore not change while it is
 * attached.
 */
#include <algorithm>
#include <optional>

#include "foundation/extensions/random_extensions.h"
#include "puzzle/rules/board.h"

namespace pellora::Core::BoardNS {
namespace {

/// The shelf's columns, from the middle of the board, in the order in which they fill.
constexpr std::array kShelfColumns = {0, 2, -2};

constexpr int kPercent = 100;

/// What a shuffle moves from one tile to another.
struct Face {
  int type;
  int golden;
};

}  // namespace

void Board::NewGame(int uniqueTileCount, std::span<int> requiredTileIds,
                    std::span<int> optionalTileIds) {
  RandomExtensions::Shuffle(random_, requiredTileIds);
  RandomExtensions::Shuffle(random_, optionalTileIds);
  std::vector<int> ids(requiredTileIds.begin(), requiredTileIds.end());
  ids.insert(ids.end(), optionalTileIds.begin(), optionalTileIds.end());
  // Cutting from the end drops optional ids before required ones, and a shortage is filled up with
  // kind 0. At least one id has to remain, as the deal below divides by their number.
  ids.resize(std::clamp(uniqueTileCount, 1, kMostKindsDealt), 0);
  RandomExtensions::Shuffle(random_, ids);

  std::vector<int> kinds(totalTile);
  // Each run of three tiles shares a kind: with two ids, tiles 0 to 2 get the first, 3 to 5 the
  // second and 6 to 8 the first again.
  for (int i = 0; i < totalTile; ++i) kinds[i] = ids[i / kTriple % ids.size()];
  RandomExtensions::Shuffle(random_, kinds);

  std::optional<int> goldenKind;
  // Drawing from the dealt tiles rather than from `ids` picks a kind that is on the board, and
  // favours those dealt more often.
  if (goldenTileQuest) goldenKind = kinds[random_.Next(totalTile)];

  goldenTileCount = 0;
  for (int i = 0; i < totalTile; ++i) {
    TileData& tile = tiles_[i];
    const bool golden = kinds[i] == goldenKind;
    tile.state = TileState::OnBoard;
    tile.type = kinds[i];
    tile.golden = golden ? 0 : TileData::kNotGolden;
    if (golden) ++goldenTileCount;
  }
}

TileData* Board::SuperUndo(int player) {
  if (GetStack(player).empty()) return nullptr;
  const int slot = random_.Next(stackIndex[player]);
  TileData& tile = *stack[player][slot];
  RemoveSlot(player, slot);
  // This has to precede the new position, because the old one is the key to the tile's entries.
  Detach(tile);

  tile.layer = ShelfLayerWithRoom();
  tile.tileModes = TileModes::UpperOfsetDependent;
  tile.state = TileState::OnBoard;
  // `ShelfLayerWithRoom` has left at least one of these columns empty, so the loop stops at a free
  // place.
  for (const int column : kShelfColumns) {
    tile.cordinates = {(leftCell + rightCell) / 2 + column, topCell};
    if (!GetTile(tile.layer, tile.cordinates)) break;
  }
  Attach(tile);
  return &tile;
}

// A tile that was tapped again keeps its place on the shelf, for undo, until the place is needed.
int Board::ShelfLayerWithRoom() {
  int layer = initLayerCount;
  for (; layer < std::ssize(layerDatas); ++layer) {
    if (layerDatas[layer].size() < kShelfColumns.size()) return layer;
    for (TileData* tile : layerDatas[layer]) {
      if (tile->state == TileState::OnBoard) continue;
      // Detaching erases from the very list being walked, hence the immediate return.
      Detach(*tile);
      return layer;
    }
  }
  NewLayer();
  return layer;
}

void Board::Detach(TileData& tile) {
  if (tile.layer == kDetachedLayer) return;
  // The neighbours are unlinked first, as the tile's own lists are what names them.
  for (const TileData* above : topTiles[&tile]) std::erase(bottomTiles[above], &tile);
  for (const TileData* below : bottomTiles[&tile]) std::erase(topTiles[below], &tile);
  topTiles[&tile].clear();
  bottomTiles[&tile].clear();
  coor2Tiles[tile.layer].erase(tile.cordinates);
  std::erase(layerDatas[tile.layer], &tile);
  tile.layer = kDetachedLayer;
}

void Board::NewLayer() {
  layerDatas.emplace_back();
  coor2Tiles.emplace_back();
}

void Board::Attach(TileData& tile) {
  layerDatas[tile.layer].push_back(&tile);
  coor2Tiles[tile.layer][tile.cordinates] = &tile;
  // The search starts at the shelf, so a tile put there gets no links to the layers below it.
  for (int layer = initLayerCount; layer < tile.layer; ++layer) {
    if (TileData* below = GetTile(layer, tile.cordinates)) {
      bottomTiles[&tile].push_back(below);
      topTiles[below].push_back(&tile);
    }
  }
}

int Board::Shuffle(Vec2 center, float radius, int player, int randomRate) {
  const auto held = HeldGroups(player);
  const auto isHeldPair = [&held](int type) {
    return std::ranges::any_of(
        held, [type](const HeldGroup& group) { return group.IsPair() && group.type == type; });
  };

  // Free tiles come first among the targets, and the kinds of held pairs last among the faces.
  Tiles targets;
  std::vector<Face> faces;
  std::vector<Face> pairFaces;
  for (TileData* tile : TilesOnBoard()) {
    targets.insert(CanSelect(*tile) ? targets.begin() : targets.end(), tile);
    (isHeldPair(tile->type) ? pairFaces : faces).push_back({tile->type, tile->golden});
  }
  RandomExtensions::Shuffle(random_, pairFaces);
  RandomExtensions::Shuffle(random_, faces);
  faces.insert(faces.end(), pairFaces.begin(), pairFaces.end());
  // `randomRate` is a percentage: the roll runs from 0 to 99, so 0 keeps the order and 100 always
  // mixes it, which takes the kinds of held pairs from their place at the back.
  if (random_.Next(kPercent) < randomRate) RandomExtensions::Shuffle(random_, faces);

  const int count = static_cast<int>(targets.size());
  for (int i = 0; i < count; ++i) {
    targets[i]->type = faces[i].type;
    targets[i]->golden = faces[i].golden;
    OnShuffleAction.Raise(*targets[i], center, radius,
                          static_cast<float>(i) / static_cast<float>(count));
  }
  return count;
}

bool Board::CanShuffle(int player) const {
  const int free = FreeSlots(player);
  const Tiles onBoard = TilesOnBoard();
  // Tiles count here even when they are covered, since a shuffle can bring their kind to the top.
  // With one of a kind held, two free slots and two more on the board are enough.
  const auto canFinish = [&](int type, int held) {
    const int missing = kTriple - held;
    return missing <= free && missing <= std::ranges::count(onBoard, type, &TileData::type);
  };
  for (const HeldGroup& group : HeldGroups(player)) {
    if (canFinish(group.type, group.count)) return true;
  }
  return std::ranges::any_of(onBoard,
                             [&](const TileData* tile) { return canFinish(tile->type, 0); });
}

}  // namespace pellora::Core::BoardNS
