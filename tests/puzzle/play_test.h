/*
 * Builds a play area with two holders on an empty stage and counts what it reports: presses,
 * accepted taps, losses and wins. A test calls Start, which loads a level, drops the board in and
 * waits for it to rest, and may then call Deal to choose the kinds. Taps go through world
 * positions, so they pass the same hit tests as a player's.
 */
#pragma once

#include "foundation/extensions/resource_extension.h"
#include "foundation/pools/pool_manager.h"
#include "puzzle/play/play_area.h"
#include "support/stage_test.h"

namespace pellora {

/// A play area on an empty stage, whose boards are written as in the layout files.
class PlayTest : public support::StageTest {
 protected:
  PlayTest() {
    // A fixed seed makes the deals and shuffles repeat from run to run.
    context.Provide<SeedSource>(1);
    Scene().AddChild("PoolManager").Add<PoolManager>();
    puzzle = BuildPlayArea(Scene().AddChild("area", Stretched()), {.secondHolder = true});
    puzzle->tileResolve = [](const TileData& tile) {
      return ResourceExtension::GetTile(tile.type);
    };
    puzzle->goldTileResolve = [](const TileData& tile, int part) {
      return ResourceExtension::GetGoldenTile(tile.type, part);
    };
    puzzle->pressFeedback = [this] { ++presses; };
    puzzle->OnOutOfSpace.Subscribe(owner, [this] { ++losses; });
    puzzle->OnCompleted.Subscribe(owner, [this](int) { ++wins; });
    puzzle->TileClick.Subscribe(owner, [this](Tile&) { ++acceptedTaps; });
    puzzle->OnBoardChanged.Subscribe(owner, [this](int index, int) {
      boardIndex = index;
      // Start drops in the first board itself; the ones after it are started here.
      if (index > 0) puzzle->StartAnim();
    });
    Step();
  }

  void Start(const LevelProperty& played) {
    // The count of presses is not reset and runs on over several starts in one test.
    losses = wins = acceptedTaps = 0;
    // A failed ASSERT leaves just this function, and the calling test goes on.
    ASSERT_TRUE(puzzle->StartGame(played, {0, 1, 2, 3, 4, 5, 6, 7, 8}));
    puzzle->StartAnim();
    Rest();
  }

  /// Plays `layouts`, each dealt one kind.
  void Start(const std::vector<std::string>& layouts, bool golden = false) {
    // Holds its own copy of the layouts, because later boards may be loaded after the argument is
    // gone. A board's id is its index in that list.
    puzzle->loadLayout = [layouts](int id) {
      return AdvanceBoardLayoutData::Parse(layouts.at(id), "test");
    };
    LevelProperty played;
    played.goldenTileQuest = golden;
    for (int id = 0; id < std::ssize(layouts); ++id) {
      played.boardProperties.push_back({.id = id, .uniqTileCount = 1});
    }
    Start(played);
  }

  /// Gives the tiles on the board these kinds, a digit each, in board order.
  void Deal(std::string_view kinds) {
    for (std::size_t i = 0; TileData * tile : puzzle->TilesOnBoard()) {
      // Fewer digits than tiles make at() throw; surplus digits are ignored.
      tile->type = kinds.at(i++) - '0';
      puzzle->RefreshLook(*tile, 0);
    }
  }

  Board& board() { return *puzzle->CurrentBoard(); }
  // The coordinates must name an existing tile, as the pointer is followed without a check.
  TileData& At(int x, int y = 0, int layer = 0) { return *board().GetTile(layer, {x, y}); }
  Tile& View(const TileData& tile) { return puzzle->ViewOf(tile); }

  /// In the world.
  Vec2 PlaceOf(const TileData& tile) {
    return puzzle->boardContainer->ToWorld(puzzle->BoardPositionOf(tile));
  }

  void TapTile(const TileData& tile) { Tap(PlaceOf(tile)); }
  // Two seconds outlast a flight at normal speed, but not one that a test has slowed down.
  void Rest() { Wait(2); }

  Handle<LevelController> puzzle;
  Tracked owner;
  int presses = 0;
  int acceptedTaps = 0;
  int losses = 0;
  int wins = 0;
  int boardIndex = 0;
};

}  // namespace pellora
