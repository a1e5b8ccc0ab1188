/*
 * Measures a computer player's pace by stepping a play area frame by frame until the number of
 * tiles on the board changes. The fixture puts the bot on the same controller the human plays and
 * gives it fixed tuning, so its waits come out as known seconds. One test follows those waits
 * through a match and into the next; the other leaves the bot without a useful move and counts the
 * frames for which shuffling locks the board.
 */
#include "puzzle/play/computer_ai.h"

#include "puzzle/play_test.h"

namespace pellora {
namespace {

constexpr float kSlack = 0.05f;
constexpr const char* kEighteenTiles = "#.#.#.#.#.#\n\n#.#.#.#.#.#\n\n#.#.#.#.#.#";

class ComputerAITest : public PlayTest {
 protected:
  ComputerAITest() {
    bot = Scene().AddChild("computer").Add<ComputerAI>();
    bot->levelController = puzzle;
    bot->tuning = {.minAITime = 1,
                   .maxAITime = 5,
                   .scoreAITime = 0.5f,
                   .aiDifficults = {2, 0.8f},
                   .aiShuffleRates = {0, 100}};
  }

  /// Twenty seconds when it makes none.
  float SecondsToNextMove() {
    const std::size_t before = puzzle->TilesOnBoard().size();
    int frames = 0;
    for (; frames < 1200 && puzzle->TilesOnBoard().size() == before; ++frames) Step();
    return static_cast<float>(frames) * kFrame;
  }

  Handle<ComputerAI> bot;
};

TEST_F(ComputerAITest, StartsSlowlyHurriesToScoreAndThenFollowsTheHumansPace) {
  Start({kEighteenTiles});
  bot->Enable(1, 0);
  EXPECT_NEAR(SecondsToNextMove(), 5, kSlack);
  EXPECT_EQ(board().GetStackCount(1), 1);
  EXPECT_NEAR(SecondsToNextMove(), 0.5, kSlack);

  // Two moves in 5.5 seconds. The first match keeps the factor 1.
  bot->OpponentMove();
  bot->OpponentMove();
  EXPECT_NEAR(SecondsToNextMove(), 0.5, kSlack);
  // The human's pace is the time played over the human's moves: (5 + 0.5 + 0.5) / 2 = 3 seconds.
  EXPECT_NEAR(SecondsToNextMove(), 3, kSlack);

  bot->Disable();
  EXPECT_NEAR(SecondsToNextMove(), 20, kSlack);

  // A step beyond the ladder takes its last factor.
  bot->Enable(1, 99);
  // Time spent disabled does not count: 5 + 0.5 + 0.5 + 3 gives the 9 seconds, still shared by two
  // moves.
  EXPECT_NEAR(SecondsToNextMove(), 9 * 0.8 / 2, kSlack);
  bot->OpponentShuffle();
  EXPECT_NEAR(SecondsToNextMove(), 5, kSlack);
}

TEST_F(ComputerAITest, ShufflesWhenStuckOnlyAsOftenAsItsStepAllows) {
  Start({"#.#.#.#.#.#.#\n\n#\n---\n\n\n#"});
  // The holder gets 1, 1, 2, 3, 4 and 5. The third 1 lies under the 9, so neither free tile, 6 or
  // 9, completes a triple.
  Deal("112345619");
  for (int x = 0; x < 12; x += 2) board().AddToStack(At(x), 1);
  Rest();

  int lockedFrames = 0;
  const auto play = [&](int step) {
    bot->Enable(1, step);
    for (int frame = 0; frame < 400; ++frame) {
      Step();
      if (puzzle->IsLocked()) ++lockedFrames;
    }
  };
  play(0);
  EXPECT_EQ(lockedFrames, 0);
  EXPECT_EQ(board().GetStackCount(1), 6);
  play(1);
  EXPECT_NEAR(lockedFrames, 60, 2);
}

}  // namespace
}  // namespace pellora
