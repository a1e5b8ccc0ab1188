/*
 * Checks how many kinds of tile a level's boards get: from their difficulty, from a daily puzzle's
 * model and after failed tries. The adjuster changes a level in place, so its cases start from a
 * copy of one unchanged level and compare the kind counts alone.
 */
#include "puzzle/rules/level_property.h"

#include <gmock/gmock.h>

#include <climits>

namespace pellora {
namespace {

using testing::ElementsAre;

std::vector<int> KindsOf(const LevelProperty& level) {
  std::vector<int> kinds;
  for (const BoardProperty& board : level.boardProperties) kinds.push_back(board.uniqTileCount);
  return kinds;
}

TEST(LevelProperty, DifficultyGivesTheKindCount) {
  // Each row is difficulty, extra kinds and result. A negative difficulty counts like 0, the
  // result stops at 22, and the largest integers must reach that limit without overflowing.
  const std::array<int, 3> cases[] = {{0, 6, 6},   {1, 6, 6},   {5, 6, 10},
                                      {9, 6, 17},  {10, 2, 20}, {11, 6, 22},
                                      {0, 30, 22}, {-3, 6, 6},  {INT_MAX, INT_MAX, 22}};
  for (const auto& [difficulty, extra, kinds] : cases) {
    EXPECT_EQ(LevelProperty::GetUniqTileCount(difficulty, extra), kinds) << difficulty;
  }
}

TEST(LevelProperty, ADailyPuzzleTakesTheGivenTimerFlag) {
  const auto model = FromJsonText<LevelModel>(
      R"({"boardModels":[{"id":7,"dif":5}],"duration":90,"isTimer":true})");
  const LevelProperty level(model, false, 4);
  // The argument wins over the model, which says true. Difficulty 5 adds 4 to the extra count,
  // here 4 + 4 = 8.
  EXPECT_FALSE(level.isTimer);
  EXPECT_EQ(level.playType, PlayType::DailyQuest);
  EXPECT_EQ(level.duration, 90);
  EXPECT_EQ(level.boardProperties.at(0).ToString(),
            "id 7 , difficulty 0 , uniqTileCount 8 , seed 0");
}

TEST(LevelAdjuster, EasesEveryBoardButTheFirstAfterFailedTries) {
  // The first step serves saved levels up to 10 and takes 2 kinds off after every 3 failed tries,
  // at most twice. Try 4 turns 12 into 10, and try 70 stops at 8. No board goes below 3 kinds, so
  // 5 becomes 3. An interval of 0 switches a step off, and INT_MAX checks that the product does
  // not overflow.
  UniqTileAdjusterConfigDataModel config{
      .uniqTileAdjusterSteps = {{10, 2, 3, 2}, {20, 1, 1, 9}, {30, 1, 0, 9}, {40, INT_MAX, 1, 9}}};
  const LevelProperty fresh(UniqTileCountLevelModel{{{1, 9}, {2, 12}, {3, 5}}});
  struct Case {
    int savedLevel, tries;
    std::vector<int> kinds;
  };
  const Case cases[] = {{10, 3, {9, 12, 5}}, {10, 4, {9, 10, 3}}, {10, 70, {9, 8, 3}},
                        {11, 2, {9, 11, 4}}, {30, 9, {9, 12, 5}}, {40, 3, {9, 3, 3}},
                        {41, 9, {9, 12, 5}}};
  for (const Case& test : cases) {
    LevelProperty level = fresh;
    // A restart adjusts the same level again and must work from the original counts, or 12 would
    // drop to 10 and then to 8.
    for (int restart = 0; restart < 2; ++restart) {
      LevelPropertyUniqTileAdjuster::AdjustLevelProperty(level, config, test.savedLevel,
                                                         test.tries);
      EXPECT_EQ(KindsOf(level), test.kinds) << test.savedLevel << ", try " << test.tries;
    }
  }

  config.enabled = false;
  LevelProperty level = fresh;
  LevelPropertyUniqTileAdjuster::AdjustLevelProperty(level, config, 10, 70);
  EXPECT_THAT(KindsOf(level), ElementsAre(9, 12, 5));
}

}  // namespace
}  // namespace pellora
