/*
 * Checks the rules of Board on small drawn layouts: covering, drawing places, the holder, dealing,
 * the shelf, shuffling and the best move. In a TestBoard drawing a letter is a tile's kind, a
 * slash starts a row and a bar the next layer up; a tile spans two columns and two rows, hence the
 * dots between neighbours. Tests tap and land tiles, or play several at once, and then compare the
 * events heard and the state left on the board.
 */
#include "puzzle/rules/board.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <set>

#include "test_board.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

Board BoardOf(std::string_view text, bool golden = false, std::uint64_t seed = 1) {
  return {AdvanceBoardLayoutData::Parse(text, "test"), 7, golden, seed};
}

std::string RowOf(int tiles) {
  std::string row;
  for (int i = 0; i < tiles; ++i) row += "#.";
  return row;
}

std::map<int, int> KindCounts(const Board& board) {
  std::map<int, int> counts;
  for (const TileData* tile : board.LayerDatas()[0]) ++counts[tile->type];
  return counts;
}

Vec2 DrawnAt(const Board& board, const TileData& tile) {
  return board.GetBoardPosition(tile, 40, 50, 7, -300).Point();
}

TEST(BoardCovering, ATileIsFreeOnceEveryOverlappingTileAboveItHasLeft) {
  TestBoard board("/.A|...B|C.D");
  TileData& bottom = board.At(1, 1);
  TileData& left = board.At(0, 0, 2);
  TileData& right = board.At(2, 0, 2);
  EXPECT_THAT(board.GetTopTiles(bottom), ElementsAre(&left, &right));
  EXPECT_THAT(board.GetBottomTiles(right), ElementsAre(&bottom, &board.At(3, 0, 1)));

  // The second argument is left out of account: with D also on top the answer stays no, and once D
  // is gone only left is in the way.
  EXPECT_FALSE(board.CanSelect(bottom, left));
  board.Tap('D');
  EXPECT_FALSE(board.CanSelect(right));
  EXPECT_FALSE(board.CanSelect(bottom));
  EXPECT_TRUE(board.CanSelect(bottom, left));
  board.Tap('C');
  EXPECT_TRUE(board.CanSelect(bottom));
}

// The tile at (1, 1) fills columns 1 to 2 and rows 1 to 2. "/B.B" covers it by halves from columns
// 0 and 2, whereas "B.B//B" leaves the lower right quarter open.
TEST(BoardCovering, ATileIsHiddenOnlyWhenAllFourQuartersAre) {
  const std::pair<const char*, bool> cases[] = {
      {"/.B", true},      {"/B.B", true},       {".B//.B", true},     {".B//B.B", true},
      {"B.B//B.B", true}, {"B|/..B|//B", true}, {"B.B//B", false},    {"B.B//..B", false},
      {"B//B.B", false},  {"..B//B.B", false},  {"//.B|/..B", false}, {".B|/B", false},
  };
  for (const auto& [above, hidden] : cases) {
    TestBoard board(std::string("/.A|") + above);
    EXPECT_EQ(board.IsCoverAll(board.At(1, 1)), hidden) << above;
    board.Tap('B');
    EXPECT_FALSE(board.IsCoverAll(board.At(1, 1))) << above;
  }
}

TEST(BoardGeometry, PilesFanOutFromTheirPlaceAndDownwardOnesMakeRoom) {
  const std::string piles = "^.v.>.<\n";
  const Board board = BoardOf(piles + "\n#.#.#\n---\n" + piles + "---\n" + piles);
  // Eight columns of 40 make 320. Four rows of 50 make 200 and, starting at the top edge 110, end
  // at -90, so the other 20 lie below them.
  EXPECT_EQ(board.GetBoardSize(40, 50), (Vec2{320, 220}));
  EXPECT_EQ(DrawnAt(board, *board.GetTile(0, {0, 2})), (Vec2{-120, -40}));
  EXPECT_EQ(DrawnAt(board, *board.GetTile(0, {0, 0})), (Vec2{-120, 60}));
  std::vector<Vec2> tops;
  for (const TileData* tile : board.LayerDatas()[2]) tops.push_back(DrawnAt(board, *tile));
  // The third tile of a pile is two steps of 7, or 14, off its place: 60 becomes 74 or 46, 40
  // becomes 26 and 120 becomes 134.
  EXPECT_THAT(tops, ElementsAre(Vec2{-120, 74}, Vec2{-40, 46}, Vec2{26, 60}, Vec2{134, 60}));
}

// The top pile tile gives its mode to the plain tile under it, but that tile does not hand it on.
TEST(BoardGeometry, AModeIsPassedDownOneLayerOnly) {
  const Board board = BoardOf("#\n---\n#\n---\n<");
  EXPECT_EQ(board.GetTile(1, {})->ToString(), "(0, 0),1,0,LeftOfsetDependent");
  EXPECT_EQ(board.GetTile(0, {})->ToString(), "(0, 0),0,0,None");
}

TEST(BoardHolder, ATileJoinsItsKindAndTheTripleIsCollectedOnLanding) {
  TestBoard board("X.A.A.A.B.C");
  board.Play("XAAB");
  TileData& flying = board.Tap('C');
  TileData& third = board.Tap('A');
  // The holder reads X A A B when C goes to slot 4; the next A enters slot 3 beside its kind and
  // pushes B to 4 and C to 5.
  EXPECT_EQ(board.Heard(), "C>4 C>5 B>4 A>3");
  EXPECT_EQ(board.At(8).state, TileState::OrderInStack);
  EXPECT_EQ(flying.state, TileState::MovingToStack);

  board.StackEnd(third, 0);
  EXPECT_EQ(board.Heard(), "collect:6,4,2 B>1 C>2");
  EXPECT_EQ(board.Held(), "XBC");
  EXPECT_EQ(board.RemainTile(), 3);
}

TEST(BoardHolder, TheLastTileMayOvertakeTheOthersAndWinsOnce) {
  TestBoard board("A.A.A");
  TileData& first = board.Tap('A');
  TileData& second = board.Tap('A');
  board.StackEnd(board.Tap('A'), 0);
  board.StackEnd(second, 0);
  board.StackEnd(first, 0);
  EXPECT_EQ(board.Heard(), "A>0 A>1 A>2 collect:4,2,0 won:0");
}

TEST(BoardHolder, TriplesInFlightDoNotCountUntilTheSlotsRunOut) {
  TestBoard board("A.A.A.B.B.B.C.C.C.D.E");
  for (const char kind : std::string("AAABBBCCCD")) board.Tap(kind);
  // Ten tiles are on their way, but the nine that form triples are left out of the count, so D
  // alone remains; E is refused all the same and stays selectable.
  EXPECT_EQ(board.GetStackCount(0), 1);
  EXPECT_FALSE(board.AddToStack(board.At(20), 0));
  EXPECT_TRUE(board.CanSelect(board.At(20)));
}

TEST(BoardHolder, AFullHolderLosesOnlyWhenEverythingRests) {
  TestBoard board("A.B.C.D.E.F.E.E");
  board.Play("ABCDEF", 1);
  // The seventh tile fills the holder, but it pushed F to slot 6, so F is moving again and the
  // loss waits until it lands.
  board.StackEnd(board.Tap('E', 1), 1);
  EXPECT_FALSE(board.AddToStack(board.At(14), 1));
  EXPECT_EQ(board.Heard(), "F>6 E>5");
  board.StackEnd(board.At(10), 1);
  EXPECT_EQ(board.Heard(), "lost:1");
}

TEST(BoardHolder, AMatchEndsWhenWhatIsLeftIsSplitBetweenTheHolders) {
  TestBoard board("A.A.A");
  board.Play("AA");
  // With two A in one holder and one in the other no triple can form, so the last landing with an
  // empty board ends the match.
  board.StackEnd(board.Tap('A', 1), 1);
  EXPECT_EQ(board.Heard(), "A>0 won:1");
}

TEST(BoardHolder, UndoClosesTheGapAndCoversAgain) {
  TestBoard board("A.C.D.X|......B");
  board.Play("ABCD");
  board.Undo(board.At(6, 0, 1), 0);
  EXPECT_EQ(board.Heard(), "C>1 D>2");
  EXPECT_EQ(board.Held(), "ACD");
  EXPECT_TRUE(board.CanSelect(board.At(6, 0, 1)));
  EXPECT_FALSE(board.CanSelect(board.At(6)));
}

TEST(BoardDeal, SpreadsWholeTriplesEvenlyOverOneToFifteenKinds) {
  struct Case {
    int tiles, kinds;
    std::vector<int> counts;
  };
  // 48 tiles are 16 triples: three for each of 5 kinds and one over, thus 12 and four times 9. Ten
  // triples can fill only 10 of 15 kinds, 20 kinds are cut to 15, and 0 or less is raised to 1.
  const Case cases[] = {{48, 5, {12, 9, 9, 9, 9}},
                        {30, 15, std::vector(10, 3)},
                        {90, 20, std::vector(15, 6)},
                        {9, 0, {9}},
                        {9, -4, {9}}};
  for (const Case& test : cases) {
    std::vector<int> ids(30);
    std::iota(ids.begin(), ids.end(), 1);
    Board board = BoardOf(RowOf(test.tiles));
    board.NewGame(test.kinds, ids);
    std::vector<int> counts;
    for (const auto& [kind, count] : KindCounts(board)) counts.push_back(count);
    EXPECT_THAT(counts, UnorderedElementsAreArray(test.counts)) << test.kinds << " kinds";
  }
}

TEST(BoardDeal, TakesRequiredKindsThenOptionalOnesThenKindZero) {
  std::vector required{11, 12};
  std::vector optional{21, 22, 23};
  Board board = BoardOf(RowOf(21));
  board.NewGame(3, required, optional);
  EXPECT_EQ(KindCounts(board).size(), 3U);
  for (const int kind : {11, 12, optional[0]}) EXPECT_TRUE(KindCounts(board).contains(kind));

  // Seven triples meet only five ids, so the two triples left over get kind 0, which makes 6
  // tiles.
  board.NewGame(7, required, optional);
  EXPECT_EQ(KindCounts(board),
            (std::map<int, int>{{0, 6}, {11, 3}, {12, 3}, {21, 3}, {22, 3}, {23, 3}}));
}

TEST(BoardDeal, GildsEveryTileOfOneKindAndAShuffleKeepsItSo) {
  std::vector ids{1, 2, 3, 4};
  Board board = BoardOf(RowOf(24), true);
  board.NewGame(4, ids);
  EXPECT_EQ(board.GoldenTileCount(), 6);
  board.Shuffle({}, 1, 0, 100);
  std::map<int, int> golden;
  for (const TileData* tile : board.LayerDatas()[0]) {
    // A gilded tile is one whose golden is 0.
    if (tile->golden == 0) ++golden[tile->type];
  }
  EXPECT_THAT(golden, ElementsAre(testing::Pair(testing::_, 6)));
}

TEST(BoardSuperUndo, FillsTheShelfFromTheMiddleAndThenStacksUp) {
  TestBoard board("A.B.C.D.E//....X");
  EXPECT_EQ(board.SuperUndo(0), nullptr);
  board.Play("ABCDE");
  Board::Tiles shelved;
  // Middle, right, left, then a second one on the middle, 7 higher.
  for (const Vec2 place : {Vec2{0, -300}, Vec2{80, -300}, Vec2{-80, -300}, Vec2{0, -293}}) {
    shelved.push_back(board.SuperUndo(0));
    EXPECT_EQ(DrawnAt(board, *shelved.back()), place);
  }
  EXPECT_FALSE(board.CanSelect(*shelved[0]));
  EXPECT_TRUE(board.CanSelect(board.At(4, 2))) << "the shelf covers no layout tile";

  board.AddToStack(*shelved[1], 1);
  EXPECT_EQ(DrawnAt(board, *board.SuperUndo(0)), (Vec2{80, -300})) << "a vacated place is reused";
  // The right place is taken again, so this tile goes on top of it at -293.
  EXPECT_EQ(board.SuperUndo(1), shelved[1]);
  EXPECT_EQ(DrawnAt(board, *shelved[1]), (Vec2{80, -293}));
}

TEST(BoardShuffle, BuriesTheKindOfAHeldPairUnlessItIsFair) {
  // A rate of 0 must not leave a B free in any of 40 seeds, while 100 must let it happen at least
  // once.
  for (const int randomRate : {0, 100}) {
    std::set<int> kindsOnTop;
    for (int seed = 0; seed < 40; ++seed) {
      TestBoard board("B.B.A.C|....B.B", seed);
      board.Play("BB");
      Tracked owner;
      std::vector<float> shares;
      board.OnShuffleAction.Subscribe(owner, [&](TileData& tile, Vec2, float, float share) {
        shares.push_back(share);
        if (board.CanSelect(tile)) kindsOnTop.insert(tile.type);
      });
      ASSERT_EQ(board.Shuffle({}, 1, 0, randomRate), 4);
      ASSERT_THAT(shares, ElementsAre(0, 0.25, 0.5, 0.75));
    }
    EXPECT_EQ(kindsOnTop.contains('B'), randomRate == 100);
  }
}

TEST(BoardShuffle, HelpsOnlyWhenSomeTripleStillFits) {
  struct Case {
    std::string held, left;
    bool helps;
  };
  // Seven slots less the held tiles must have room for what a triple lacks: "ABCDE" leaves two,
  // enough for "AA" but not for "XXX".
  const Case cases[] = {
      {"AABCDEF", "A", false}, {"AABCDE", "A", true},  {"ABCDEF", "AA", false},
      {"ABCDE", "AA", true},   {"ABCDE", "AB", false}, {"ABCDE", "XXX", false},
      {"ABCD", "XXX", true},   {"ABCD", "XXY", false},
  };
  for (const Case& test : cases) {
    std::string drawing;
    for (const char kind : test.held + test.left) drawing += {kind, '.'};
    TestBoard board(drawing);
    board.Play(test.held);
    EXPECT_EQ(board.CanShuffle(0), test.helps) << test.held << " with " << test.left;
  }
}

TEST(BoardBestMove, FollowsItsOrderOfPreference) {
  struct Case {
    const char* why;
    std::string held, drawing;
    int type;
    int x = 0;
  };
  // Free slots decide much: "AABCD" leaves two, one for the Y on top and one for the A below,
  // while "AABCDE" leaves one and cannot free it.
  const Case cases[] = {
      {"a full holder", "AABCDEF", "A", Board::TYPE_NONE},
      {"a pair before a free triple", "AABCDE", "X.X.X.A", Board::TYPE_1_TILE_TO_STACK_2, 6},
      {"free the pair's third", "AABCD", "X.X.X.A|.......Y", Board::TYPE_2_TILE_TO_STACK_2, 7},
      {"no room to free it", "AABCDE", "A|.Y", Board::TYPE_NONE},
      {"it cannot be seen", "AABCD", "A|Y", Board::TYPE_NONE},
      {"two tiles lie on it", "AABCD", ".A|Y|.Z", Board::TYPE_NONE},
      {"a single and two free", "C", "X.X.X.X.C.C", Board::TYPE_3_TILE_TO_STACK, 8},
      {"a single and a chain", "C", "X.X.X.C|.......C", Board::TYPE_3_TILE_TO_STACK, 7},
      {"a hidden tile is no chain", "CDEFG", "C|C", Board::TYPE_NONE},
      {"a tie goes to a deep pile", "B", "B.x.x|....y|....x", Board::TYPE_TILE_WIN_IN_COLUMN, 4},
      {"then to a held kind", "B", "X.X.B", Board::TYPE_TILE_WIN_ON_STACK, 4},
      {"the longest chain", "", "X.X.A|.....A|......A", Board::TYPE_TILE_WIN, 6},
      {"two slots and a pile", "ABCDE", "X.X.X.y", Board::TYPE_TILE_COLUMN, 6},
      {"two slots and none", "ABCDE", "X.X.X", Board::TYPE_NONE},
  };
  for (const Case& test : cases) {
    // The held tiles start in row 4 of a layer of their own, clear of the drawing, so taking them
    // uncovers nothing.
    std::string heldLayer = "|////";
    for (const char kind : test.held) heldLayer += {kind, '.'};
    TestBoard board(test.drawing + heldLayer);
    for (TileData* tile : board.LayerDatas().back()) board.AddToStack(*tile, 1);

    const auto [tile, type] = board.GetBestMove(1);
    EXPECT_EQ(type, test.type) << test.why;
    EXPECT_EQ(tile ? tile->cordinates.x : -1, test.type ? test.x : -1) << test.why;
  }
}

}  // namespace
}  // namespace pellora
