/*
 * Runs the monkey once for each of a row of seeds and replays one seed to show that it repeats
 * itself. Environment variables set the first seed, the number of runs and their length. The
 * seeded runs share a tally of screens, which is printed and judged when the suite ends.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>

#include <cstdlib>

namespace pellora::monkey {
namespace {

// Text that does not start with a number makes std::stoi throw, while the constants below are
// being initialised.
int Setting(const char* variable, int usual) {
  const char* const value = std::getenv(variable);
  return value ? std::stoi(value) : usual;
}

const int kFirstSeed = Setting("MONKEY_SEED", 1);
const int kRuns = Setting("MONKEY_RUNS", 3);
const int kActions = Setting("MONKEY_ACTIONS", 500);

/// A process that does this many actions must have seen every screen.
constexpr int kActionsToSeeAll = 50'000;

class MonkeyRun : public Monkey, public testing::WithParamInterface<int> {
 public:
  static void TearDownTestSuite() {
    for (const auto& [screen, sightings] : screens.Sightings()) {
      fmt::print("{:>8} {}\n", sightings, screen);
      // The usual three runs of 500 actions make 1500, far too few, so an unseen screen fails only
      // long sessions.
      if (actionsDone >= kActionsToSeeAll) {
        EXPECT_GT(sightings, 0) << screen << " was never reached";
      }
    }
  }

 protected:
  static inline ScreenTally screens;
  static inline int actionsDone = 0;
};

TEST_P(MonkeyRun, BreaksNothing) {
  const std::uint64_t digest = Play(GetParam(), kActions, screens);
  fmt::print("seed {}: {} actions, digest {:016x}\n", GetParam(), kActions, digest);
  actionsDone += kActions;
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyRun, testing::Range(kFirstSeed, kFirstSeed + kRuns),
                         testing::PrintToStringParamName());

using MonkeyReplay = Monkey;

// Seed 7 starts from a mid-game save. The second run must not depend on anything the first left
// behind, or the digests differ.
TEST_F(MonkeyReplay, ASeedGivesTheSameActionsFramesAndState) {
  ScreenTally screens;
  const std::uint64_t first = Play(7, 200, screens);
  EXPECT_EQ(Play(7, 200, screens), first);
}

}  // namespace
}  // namespace pellora::monkey
