/*
 * Plays whole games of random moves and checks the board after every step. RandomGame acts on the
 * Board and learns from its events which tiles fly, which slot each was given and which were
 * collected. The checks then compare this record with the board's own layers, holders and links. A
 * game runs until an event marks it as ended, and the board must give that event before the moves
 * run out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "puzzle/rules/board.h"

namespace pellora {
namespace {

// Thirty tiles in four layers, thus ten triples; the ^ and < piles are three deep.
constexpr std::string_view kLayout = R"(#.#.#.#..^

#.#.#.#

#.#.#.#..<
---
.........^
.#.#.#

.#.#.#
.........<
---
.........^

..#.#

.........<
---

.#...#

.#...#
)";

/// Plays at random as the screen would, but lands the tiles in flight in any order.
class RandomGame {
 public:
  RandomGame(std::uint64_t seed, int players)
      : random_(seed),
        players_(players),
        board_(AdvanceBoardLayoutData::Parse(kLayout, "test"), 7, true, ~seed) {
    std::vector ids{1, 2, 3, 4, 5, 6, 7};
    board_.NewGame(random_.Range(1, 8), ids);
    for (const auto& layer : board_.LayerDatas())
      all_.insert(all_.end(), layer.begin(), layer.end());

    // A held tile that is shifted is announced again, so its old flight is replaced and the last
    // slot counts.
    board_.OnStackAction.Subscribe(owner_, [this](TileData& tile, int player, int slot) {
      Stop(tile);
      flights_.push_back({&tile, player});
      announced_[&tile] = slot;
    });
    board_.OnTileCollected.Subscribe(owner_, [this](int, TileData& a, TileData& b, TileData& c) {
      EXPECT_TRUE(a.type == b.type && b.type == c.type);
      for (TileData* tile : {&a, &b, &c}) EXPECT_TRUE(collected_.insert(tile).second);
      undoable_.clear();
    });
    board_.OnGameCompleted.Subscribe(owner_, [this](Board&, int) { ended_ = true; });
    // Play goes on after a loss, as it does for a player who pays, while there are tiles to take.
    board_.OnGameOver.Subscribe(owner_, [this](Board&, int) { ended_ = !HasMovesLeft(); });
  }

  bool Ended() const { return ended_; }
  bool HasMovesLeft() const {
    const auto counts = [this](const Flight& flight) { return !collected_.contains(flight.tile); };
    return std::ranges::any_of(flights_, counts) || !FreeTiles().empty();
  }

  void Step() {
    const int player = random_.Next(players_);
    // Of 100 rolls, 40 land a tile, 45 tap, 6 undo, 3 shuffle and 6 use the super undo.
    const int roll = random_.Next(100);
    if (roll < 40) return Land();
    if (roll < 85) return Tap(player);
    if (roll < 91) return Undo();
    // Both moves below rearrange the board, so earlier taps are no longer offered to Undo.
    undoable_.clear();
    if (roll < 94) {
      board_.Shuffle({}, 1, player, random_.Next(101));
    } else if (TileData* tile = board_.SuperUndo(player)) {
      Stop(*tile);
    }
  }

  void CheckNothingIsLostOrDoubled() const {
    std::map<const TileData*, int> places;
    for (const TileData* tile : collected_) ++places[tile];
    for (const auto& layer : board_.LayerDatas()) {
      // Adds 0 or 1, so a tile that is held or collected is not counted here a second time.
      for (const TileData* tile : layer) places[tile] += tile->state == TileState::OnBoard;
    }
    for (int player = 0; player < players_; ++player) {
      int slot = 0;
      for (const TileData* tile : board_.GetStack(player)) {
        ++places[tile];
        // Slots run from 0 without gaps, and each must be the one last announced for that tile.
        ASSERT_EQ(announced_.at(tile), slot++);
      }
    }
    std::map<int, int> kinds;
    for (const TileData* tile : all_) {
      ASSERT_EQ(places[tile], 1) << tile->ToString();
      if (!collected_.contains(tile)) ++kinds[tile->type];
    }
    // What is not collected must still divide into triples, or some tiles could never be matched.
    for (const auto& [kind, count] : kinds) ASSERT_EQ(count % 3, 0) << "kind " << kind;
    ASSERT_EQ(board_.RemainTile(), std::ssize(all_) - std::ssize(collected_));
  }

  void CheckLinksAreMutual() const {
    for (const TileData* tile : all_) {
      if (tile->layer >= 0) {
        ASSERT_EQ(board_.GetTile(tile->layer, tile->cordinates), tile);
      }
      for (const TileData* above : board_.GetTopTiles(*tile)) {
        ASSERT_GT(above->layer, tile->layer);
        // Each link must appear exactly once from the other side.
        ASSERT_EQ(std::ranges::count(board_.GetBottomTiles(*above), tile), 1);
      }
      for (const TileData* below : board_.GetBottomTiles(*tile)) {
        ASSERT_EQ(std::ranges::count(board_.GetTopTiles(*below), tile), 1);
      }
    }
  }

 private:
  struct Flight {
    TileData* tile;
    int player;
  };

  Board::Tiles FreeTiles() const {
    Board::Tiles free = all_;
    std::erase_if(free, [this](const TileData* tile) { return !board_.CanSelect(*tile); });
    return free;
  }

  template <class T>
  T AnyOf(const std::vector<T>& list) {
    return list[random_.Next(static_cast<int>(list.size()))];
  }

  void Stop(const TileData& tile) {
    std::erase_if(flights_, [&tile](const Flight& flight) { return flight.tile == &tile; });
  }

  void Land() {
    if (flights_.empty()) return;
    // Copied, because Stop removes the entry from the list, and picked at random, so a later tap
    // may land first.
    const Flight flight = AnyOf(flights_);
    Stop(*flight.tile);
    board_.StackEnd(*flight.tile, flight.player);
  }

  void Tap(int player) {
    const Board::Tiles free = FreeTiles();
    if (free.empty()) return;
    TileData* tile = board_.GetBestMove(player).tile;
    // Follows the best move about three times in four, and strays otherwise or when there is none.
    if (!tile || random_.Next(4) == 0) tile = AnyOf(free);
    ASSERT_TRUE(board_.CanSelect(*tile));
    // Only tiles that player 0 took are listed, since Undo acts for that player.
    if (board_.AddToStack(*tile, player) && player == 0) undoable_.push_back(tile);
  }

  void Undo() {
    if (undoable_.empty()) return;
    Stop(*undoable_.back());
    board_.Undo(*undoable_.back(), 0);
    undoable_.pop_back();
  }

  Tracked owner_;
  Random random_;
  int players_;
  Board board_;
  Board::Tiles all_;
  Board::Tiles undoable_;
  std::vector<Flight> flights_;
  std::map<const TileData*, int> announced_;
  std::set<const TileData*> collected_;
  bool ended_ = false;
};

TEST(BoardRandomPlay, StaysConsistentAndAnnouncesItsEnd) {
  constexpr int kGames = 200;
  constexpr int kMostSteps = 20000;
  for (int seed = 0; seed < kGames; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // Even seeds have one player, odd ones two.
    RandomGame game(seed, 1 + seed % 2);
    for (int step = 0; !game.Ended(); ++step) {
      ASSERT_LT(step, kMostSteps);
      ASSERT_TRUE(game.HasMovesLeft()) << "the board ran out without saying so";
      game.Step();
      // A fatal failure only leaves the function it happens in; this wrapper stops the test at the
      // first bad step.
      ASSERT_NO_FATAL_FAILURE(game.CheckNothingIsLostOrDoubled());
      ASSERT_NO_FATAL_FAILURE(game.CheckLinksAreMutual());
    }
  }
}

}  // namespace
}  // namespace pellora
