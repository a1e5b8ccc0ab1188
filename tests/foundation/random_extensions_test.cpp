/*
 * Checks the angle and rotation helpers at the edges of their range, and the shuffle for fairness
 * and for the number of random draws it uses.
 */
#include "foundation/extensions/random_extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace pellora {
namespace {

TEST(RandomExtensions, AngleRunsFromZeroToJustUnderAFullTurn) {
  EXPECT_EQ(RandomExtensions::AngleDeg({1, 0}), 0);
  EXPECT_NEAR(RandomExtensions::AngleDeg({0, -1}), 270, 1e-3);
  // So small a negative angle plus 360 rounds to 360 in a float, yet the result must stay below
  // it.
  EXPECT_LT(RandomExtensions::AngleDeg({1, -1e-9f}), 360);

  Vec2 turned{2, 0};
  RandomExtensions::Rotate(turned, 90);
  EXPECT_NEAR(RandomExtensions::AngleDeg(turned), 90, 1e-3);
}

TEST(RandomExtensions, ShuffleGivesEveryOrderEvenlyWithOneDrawPerSwap) {
  Random rng(1);
  std::map<std::string, int> seen;
  for (int i = 0; i < 6000; ++i) {
    std::string list = "abc";
    RandomExtensions::Shuffle(rng, list);
    ++seen[list];
  }
  ASSERT_EQ(seen.size(), 6U);
  for (const auto& [order, times] : seen) EXPECT_NEAR(times, 1000, 90) << order;

  Random twin(1);
  // Three letters take two swaps. A twin with the same seed that skips 2 * 6000 draws must
  // therefore be in step with the used generator.
  for (int i = 0; i < 2 * 6000; ++i) twin.NextBits();
  EXPECT_EQ(rng.NextBits(), twin.NextBits());
}

}  // namespace
}  // namespace pellora
