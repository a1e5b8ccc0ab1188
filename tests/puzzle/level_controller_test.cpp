/*
 * Plays levels through the real input path, with presses and taps at world positions, and compares
 * the board's rules state with the tile views on screen. The board changes as soon as a move is
 * accepted while the views still have to fly, so many tests slow the flight down and act in
 * between. Once everything rests, ExpectViewsMatchBoard checks that both sides agree again. The
 * last fixture does the same with long runs of random, impatient play on shipped layouts.
 */
#include <algorithm>

#include "puzzle/play_test.h"

namespace pellora {
namespace {

using support::IsAt;

class LevelControllerTest : public PlayTest {
 protected:
  // Gives an empty name when the part, or something above it in the tree, is switched off, so "not
  // shown" can be compared like a sprite name.
  std::string SpriteOf(const TileData& tile, std::string_view part) {
    const Object& object = *View(tile).object().Find(part);
    return object.ActiveInTree() ? object.Get<Image>()->sprite->name : "";
  }

  /// What must hold once nothing moves: the screen shows the board, and nothing but the board.
  void ExpectViewsMatchBoard() {
    const std::vector<TileData*> tiles = puzzle->TilesOnBoard();
    for (const TileData* tile : tiles) {
      SCOPED_TRACE(tile->ToString());
      const bool free = board().CanSelect(*tile);
      // A covered plain tile still shows its face, only darkened, while a covered tile of a pile
      // shows its back.
      const bool faceUp = free || tile->tileModes == TileModes::None;
      ExpectRestsAt(*tile, PlaceOf(*tile), faceUp);
      EXPECT_EQ(View(*tile).CanClick(), free);
      EXPECT_NEAR(View(*tile).icon->color.r, free ? 1 : 0.5, 1e-4);
      EXPECT_EQ(SpriteOf(*tile, "iconGolden"),
                faceUp && tile->golden >= 0
                    ? fmt::format("Tiles/Gold/tile_{}_{}", tile->type, tile->golden)
                    : "");
      for (const TileData* under : board().GetBottomTiles(*tile)) {
        // Tiles already taken from beneath no longer have a place in the board's drawing order.
        if (under->state != TileState::OnBoard) continue;
        // Siblings are drawn in index order, so a covering tile needs the higher index.
        EXPECT_LT(View(*under).object().SiblingIndex(), View(*tile).object().SiblingIndex());
      }
    }
    for (int player = 0; player < Board::kPlayerCount; ++player) {
      // The count and the list of held tiles are read separately, and a move that updates just one
      // of them fails here.
      EXPECT_EQ(board().GetStackCount(player), board().GetStack(player).size());
      for (int slot = 0; const TileData* tile : board().GetStack(player)) {
        ExpectRestsAt(*tile, puzzle->GetHolderPosition(View(*tile), player, slot++), true);
        EXPECT_EQ(View(*tile).icon->color, Tile::ACTIVE_COLOR);
      }
    }
    EXPECT_EQ(ShownTiles(), puzzle->RemainTiles());
    EXPECT_EQ(puzzle->IsOutOfSpace(0), !board().HasRoom(0));
    EXPECT_FALSE(puzzle->IsLocked());
  }

  void ExpectRestsAt(const TileData& tile, Vec2 place, bool faceUp) {
    EXPECT_THAT(View(tile).object().WorldPosition(), IsAt(place.x, place.y));
    EXPECT_NEAR(View(tile).object().scale.x, 1, 1e-4);
    EXPECT_EQ(SpriteOf(tile, "icon"), faceUp ? fmt::format("Tiles/tile_{}", tile.type) : "");
    EXPECT_EQ(SpriteOf(tile, "body"), faceUp ? "Tiles/body" : "Tiles/back");
  }

  // Searches the whole scene, so a view left active after its tile is gone makes the count too
  // high.
  int ShownTiles() {
    return static_cast<int>(
        std::ranges::count_if(Scene().GetAllInChildren<Tile>(), &Tile::IsActiveAndEnabled));
  }
};

TEST_F(LevelControllerTest, OnlyAFreeTileAnswersAPressAndAShadowTakesNone) {
  Start({"#.#\n---\n.#"});
  // The top tile hides the right half of this one, so a point 20 units left of its centre hits the
  // part that shows.
  const Vec2 covered = PlaceOf(At(0)) - Vec2{20, 0};
  Press(covered);
  Wait(0.3f);
  EXPECT_EQ(View(At(0)).object().scale.x, 1);
  Release(covered);
  Tap(PlaceOf(At(1, 0, 1)) + Vec2{48, 0});  // The top tile's shadow, on a covered one.
  EXPECT_EQ(presses + acceptedTaps, 0);

  Press(PlaceOf(At(1, 0, 1)));
  Wait(0.3f);
  EXPECT_FLOAT_EQ(View(At(1, 0, 1)).object().scale.x, 1.3f);
  // Letting go away from the tile cancels the press: it was felt once, but no tile is taken and
  // the lift must be undone.
  Release({300, 600});
  Rest();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(acceptedTaps, 0);
  ExpectViewsMatchBoard();
}

TEST_F(LevelControllerTest, ATileInFlightLetsTapsThrough) {
  Start({"^\n---\n^\n---\n^"});
  puzzle->tileVelocity = [] { return 20.0f; };
  const Vec2 top = PlaceOf(At(0, 0, 2));
  // The same point serves three times because each tile, though it has barely moved, no longer
  // stops the tap meant for the one below.
  for (int i = 0; i < 3; ++i) Tap(top);
  EXPECT_EQ(acceptedTaps, 3);

  // About 500 units at 200 a second.
  Wait(2.2f);
  // The triple is already complete in the rules, but the win waits until its tiles have landed.
  EXPECT_EQ(wins, 0);
  Rest();
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(ShownTiles(), 0);
}

TEST_F(LevelControllerTest, NothingIsTakenOrLeftLiftedWhileTheBoardDropsIn) {
  Start({"#.#\n---\n.#"});
  LevelProperty again;
  again.boardProperties = {{.id = 0}};
  // Starts over without Rest, so that the calls below come while the tiles are still dropping.
  puzzle->StartGame(again, {1, 2, 3});
  puzzle->StartAnim();
  Wait(0.5f);
  EXPECT_FALSE(puzzle->Shuffle(0, 100));
  EXPECT_EQ(puzzle->AutoMove(1), Board::UNABLE_TO_MOVE);
  Tap(View(At(0)).object().WorldPosition() - Vec2{20, 0});
  // This press is never released. The final check still expects a scale of 1, so the lift must not
  // outlast the drop.
  Press(View(At(2)).object().WorldPosition() + Vec2{20, 0});
  Rest();
  EXPECT_EQ(presses, 2);
  ExpectViewsMatchBoard();
}

TEST_F(LevelControllerTest, GoldMeltsOnePartForEachTapHoweverOftenATileInFlightIsMoved) {
  Start({"#.#.#.#.#.#"}, /*golden=*/true);
  // Taps at 0, 2 and 4 take kinds 1, 2 and 1. The second 1 goes next to the first and moves the 2
  // while it is still flying, and that move must not melt gold again.
  Deal("121212");
  puzzle->tileVelocity = [] { return 20.0f; };
  const TileData& watched = At(10);
  for (const int x : {0, 2, 4}) TapTile(At(x));  // The third pushes the second along.
  EXPECT_EQ(watched.golden, 3);
  EXPECT_EQ(puzzle->CollectedGoldenTiles(), 3);

  TapTile(At(6));
  // The fourth tap melts the last part. The fourth tile still had gold when it was taken and
  // counts; the watched one, taken next, does not, so the total stays at 4.
  EXPECT_EQ(watched.golden, TileData::kNotGolden);
  TapTile(watched);
  EXPECT_EQ(puzzle->CollectedGoldenTiles(), 4);
}

TEST_F(LevelControllerTest, TheFirstOfSeveralBoardsHasNoGoldAndEachAdvancesOnce) {
  int total = 0;
  puzzle->OnGoldenTileChanged.Subscribe(owner, [&](Tile*, int, int count) { total = count; });
  Start({"#.#.#.#.#.#", "#.#.#", "#.#.#"}, /*golden=*/true);
  // The second and third board have three tiles each, and the six of the first add nothing.
  EXPECT_EQ(total, 6);

  // Each tile lands before the one tapped before it, so triples burst with tiles still in the air.
  float velocity = 20;
  puzzle->tileVelocity = [&] { return velocity; };
  for (int index = 0; index < 3; ++index) {
    ASSERT_EQ(boardIndex, index);
    for (const TileData* tile : puzzle->TilesOnBoard()) {
      // Grows from 24 for the first tile to about 178 for the twelfth, so a later tile overtakes
      // an earlier one.
      velocity *= 1.2f;
      TapTile(*tile);
    }
    // Leaves time for the last flights and for the next board to drop in before its tiles are
    // tapped.
    Wait(4);
  }
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(ShownTiles(), 0);
}

TEST_F(LevelControllerTest, AFullHolderIsReportedOnceUntilTilesAreTakenOut) {
  Start({"#.#.#.#.#.#\n\n#.#.#.#.#.#"});
  Deal("111234567888");
  const std::vector<TileData*> tiles = puzzle->TilesOnBoard();
  // Leaves 1, 1, 2, 3, 4 and 5 in the holder, one place short of full.
  for (const int i : {0, 1, 3, 4, 5, 6}) TapTile(*tiles[i]);
  Rest();

  // The triple bursts, and the seven behind it shift and land one after another.
  puzzle->tileVelocity = [] { return 40.0f; };
  TapTile(*tiles[2]);
  puzzle->tileVelocity = [] { return 200.0f; };
  // With the triple gone, 2 to 5 remain and 6, 7 and 8 fill the seven places. The fourth of these
  // taps finds no room, hence 10 accepted taps out of 11.
  for (const int i : {7, 8, 9, 10}) TapTile(*tiles[i]);
  Rest();
  EXPECT_EQ(acceptedTaps, 10);
  EXPECT_EQ(losses, 1);

  EXPECT_FALSE(puzzle->Undo(0));
  EXPECT_TRUE(puzzle->SuperUndo(0));
  Rest();
  ASSERT_EQ(board().GetStackCount(0), 4);
  // Loops over a copy, because taking a tile changes the layer it is read from. The three tiles
  // fill the holder again, which is a new loss to report.
  for (const TileData* shelved : Board::Tiles(board().LayerDatas().back())) TapTile(*shelved);
  Rest();
  EXPECT_EQ(losses, 2);
}

TEST_F(LevelControllerTest, SuperUndoTakesBackAtMostThreeAndNeedsATileInTheHolder) {
  for (const int held : {0, 2, 5}) {
    SCOPED_TRACE(held);
    Start({"#.#.#.#.#.#"});
    Deal("123456");
    for (int x = 0; x < 2 * held; x += 2) TapTile(At(x));
    Rest();

    EXPECT_EQ(puzzle->SuperUndo(0), held > 0);
    // With five held, three go back and two stay; with two held, both go back.
    EXPECT_EQ(board().GetStackCount(0), std::max(held - 3, 0));
    EXPECT_FALSE(puzzle->Undo(0));
    Rest();
    ExpectViewsMatchBoard();
  }
}

TEST_F(LevelControllerTest, ATileOnItsWayBackTakesNoTapUntilItLands) {
  for (const bool super : {false, true}) {
    SCOPED_TRACE(super);
    Start({"#.#.#"});
    TileData& tile = At(0);
    TapTile(tile);
    Rest();

    ASSERT_TRUE(super ? puzzle->SuperUndo(0) : puzzle->Undo(0));
    Wait(0.1f);
    // Aims at where the view is now, not at its place on the board. The rules already call the
    // tile OnBoard, so it is the unfinished flight that has to refuse the tap.
    Tap(View(tile).object().WorldPosition());
    EXPECT_EQ(acceptedTaps, 1);
    EXPECT_EQ(tile.state, TileState::OnBoard);

    Rest();
    TapTile(tile);
    EXPECT_EQ(acceptedTaps, 2);
  }
}

TEST_F(LevelControllerTest, ShuffleLandsAnUndoneTileFirstAndNeedsATile) {
  Start({"#.#\n---\n.#"});
  TapTile(At(1, 0, 1));
  Rest();
  EXPECT_TRUE(puzzle->Undo(0));
  Wait(0.1f);
  EXPECT_TRUE(puzzle->Shuffle(0, 100));
  // The first shuffle is still running and holds the lock.
  EXPECT_FALSE(puzzle->Shuffle(0, 100));
  Rest();
  ExpectViewsMatchBoard();

  // The top tile goes first because it covers the other two.
  for (const TileData* tile : {&At(1, 0, 1), &At(0), &At(2)}) TapTile(*tile);
  EXPECT_FALSE(puzzle->Shuffle(0, 100));
  // A refused shuffle must not leave the board locked, since no animation would follow to unlock
  // it.
  EXPECT_FALSE(puzzle->IsLocked());
}

TEST_F(LevelControllerTest, ALargeBoardShrinksToFitAndFollowsTheWindow) {
  Start({"#.#.#"});
  EXPECT_EQ(puzzle->BoardScale(), 1);
  Start({"#.#.#", "#.#.#.#.#.#.#.#.#"});
  // The scale is chosen for the widest board of the level, even while the small first one is on
  // show: 680 / 819 is about 0.83.
  EXPECT_FLOAT_EQ(puzzle->BoardScale(), 680.0f / (9 * 91));

  TapTile(At(0));
  Rest();
  stage.canvas.screenSize = {960, 1400};
  Rest();
  // The wider window has room for all 819 units, and the scale does not go above 1.
  EXPECT_EQ(puzzle->BoardScale(), 1);
  ExpectViewsMatchBoard();
}

TEST_F(LevelControllerTest, ATallBoardMakesWayForTheShelf) {
  std::string layout = "#.#.#.#.#.#";
  for (int row = 1; row < 9; ++row) layout += "\n...........\n#.#.#.#.#.#";
  Start({layout});
  // Counts pairs of a shelf tile and a board tile that overlap. The shelf tile is taken one unit
  // smaller, so that edges which merely touch do not count.
  const auto hiddenByShelf = [this] {
    int hidden = 0;
    for (const TileData* shelved : puzzle->TilesOnBoard()) {
      const Rect cover = Rect::Around(puzzle->BoardPositionOf(*shelved), Tile::kSize - Vec2{1, 1});
      for (const TileData* tile : puzzle->TilesOnBoard()) {
        hidden += board().IsOnShelf(*shelved) && !board().IsOnShelf(*tile) &&
                  cover.Overlaps(Rect::Around(puzzle->BoardPositionOf(*tile), Tile::kSize));
      }
    }
    return hidden;
  };

  // Each round piles the shelf higher, while an undone tile is still on its way back.
  for (int round = 0; round < 4; ++round) {
    // Four different kinds cannot form a triple, so four tiles are held when the round ends.
    for (int kind = 0; kind < 4; ++kind) {
      TileData& tile = *puzzle->TilesOnBoard().front();
      tile.type = kind;
      TapTile(tile);
      Rest();
    }
    // Undo has to come first, as it is refused after SuperUndo. It returns one tile and SuperUndo
    // shelves the other three, which empties the holder for the next round.
    ASSERT_TRUE(puzzle->Undo(0) && puzzle->SuperUndo(0));
    // The shelf is there at once, but the board moves aside a little later.
    EXPECT_GT(hiddenByShelf(), 0);
    Rest();
    EXPECT_EQ(hiddenByShelf(), 0);
    ExpectViewsMatchBoard();
  }
}

TEST_F(LevelControllerTest, ALayoutThatDoesNotLoadIsNamedAndLeavesNothingToPlay) {
  LevelProperty level;
  level.boardProperties = {{.id = 4}};
  Start(level);
  level.boardProperties.push_back({.id = 987654});
  // One missing layout refuses the whole level, although the first board could load, and the level
  // played before is gone as well.
  EXPECT_FALSE(puzzle->StartGame(level, {1}));
  EXPECT_THAT(log::History().back().text, testing::HasSubstr("Level_987654"));

  puzzle->StartAnim();
  Rest();
  EXPECT_EQ(ShownTiles(), 0);
  EXPECT_FALSE(puzzle->Undo(0) || puzzle->SuperUndo(0) || puzzle->Shuffle(0, 100));
  EXPECT_EQ(puzzle->AutoMove(1), Board::UNABLE_TO_MOVE);
}

class FastPlayerTest : public LevelControllerTest, public testing::WithParamInterface<int> {
 protected:
  /// Does one thing, without waiting for what came before.
  void Act(bool withBot) {
    const std::vector<TileData*> tiles = puzzle->TilesOnBoard();
    const int roll = random.Next(100);
    // The order of the branches matters. With a full holder, a roll of 10 or more turns into
    // SuperUndo, which makes room again. Without a bot, rolls from 17 to 29 fall through to the
    // press below, so that branch covers 17 to 44 instead of 30 to 44.
    if (roll < 10) {
      puzzle->Undo(0);
    } else if (roll < 15 || puzzle->IsOutOfSpace(0)) {
      puzzle->SuperUndo(0);
    } else if (roll < 17) {
      puzzle->Shuffle(0, 50);
    } else if (roll < 30 && withBot) {
      puzzle->AutoMove(1);
    } else if (roll < 45 && !tiles.empty()) {
      const Vec2 point = PlaceOf(*tiles[random.Next(static_cast<int>(tiles.size()))]);
      Press(point);
      Wait(random.Range(0.0f, 0.1f));
      // An odd roll lets go far from the tile and so cancels the press.
      Release(roll % 2 == 0 ? point : Vec2{0, 630});
    } else if (const TileData* best = board().GetBestMove(0).tile) {
      Tap(View(*best).object().WorldPosition());
    }
    Wait(random.Range(0.0f, 0.12f));
  }

  // Seeded with the test's parameter, so a failing run can be repeated with the same choices.
  Random random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(FastPlayerTest, ViewsAndBoardAgreeWheneverTheyComeToRest) {
  constexpr int kMostRounds = 80;
  const bool withBot = GetParam() % 3 == 0;
  // The game's own random choices get a copy of the same generator, otherwise they would differ
  // between runs.
  SharedRandom() = random;
  puzzle->tileVelocity = [] { return GetParam() % 2 == 0 ? 200.0f : 70.0f; };
  LevelProperty level;
  level.goldenTileQuest = true;
  level.boardProperties = {{.id = 61 + GetParam(), .uniqTileCount = 5},
                           {.id = 75 + GetParam(), .uniqTileCount = 6}};
  Start(level);

  // Stops at the first failed check, as later rounds would only repeat the mismatch. The limit of
  // 80 rounds with 20 actions each ends a level that cannot be won.
  for (int round = 0; round < kMostRounds && wins == 0 && !HasFailure(); ++round) {
    for (int action = 0; action < 20 && wins == 0; ++action) Act(withBot);
    Wait(2.5f);
    ExpectViewsMatchBoard();
  }
  EXPECT_EQ(boardIndex, 1);
  EXPECT_EQ(wins, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FastPlayerTest, testing::Range(0, 12));

}  // namespace
}  // namespace pellora
