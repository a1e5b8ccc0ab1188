/*
 * Builds the level to be played from its model and makes it easier after failed tries. Both
 * constructors fill `boardProperties` and `initUniq` side by side, so that an index means the same
 * board in both. Easing rewrites the kind counts in the first list and reads the second, which it
 * leaves as built.
 */
#include "puzzle/rules/level_property.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pellora::Core::GameLoop {

std::string BoardProperty::ToString() const {
  return fmt::format("id {} , difficulty {} , uniqTileCount {} , seed {}", id, difficulty,
                     uniqTileCount, seed);
}

namespace LevelNS {
namespace {

constexpr int kTopDifficulty = 10;
constexpr int kKindsAtTopDifficulty = 20;
constexpr double kKindsAddedByTopDifficulty = 14;
constexpr double kDifficultyExponent = 1.5;
constexpr double kMostKinds = 22;
constexpr int kFewestEasedKinds = 3;

}  // namespace

LevelProperty::LevelProperty(const UniqTileCountLevelModel& model)
    : duration(model.duration), isTimer(model.isTimer) {
  for (const UniqTileCountBoardModel& board : model.uniqTileBoardModels) {
    boardProperties.push_back({.id = board.id, .uniqTileCount = board.uniqTileCount});
    initUniq.push_back(board.uniqTileCount);
  }
}

LevelProperty::LevelProperty(const LevelModel& model, bool isTimerOn, int extraTileCount)
    : playType(PlayType::DailyQuest), duration(model.duration), isTimer(isTimerOn) {
  for (const BoardModel& board : model.boardModels) {
    const int kinds = GetUniqTileCount(board.dif, extraTileCount);
    boardProperties.push_back({.id = board.id, .uniqTileCount = kinds});
    initUniq.push_back(kinds);
  }
}

int LevelProperty::GetUniqTileCount(int difficulty, int extraTileCount) {
  // Without this case, `extraTileCount` would shift the count at the top difficulty too.
  if (difficulty == kTopDifficulty) return kKindsAtTopDifficulty;
  // A negative base with a fractional exponent would give NaN, hence the floor of 0. For
  // difficulty 5 and 6 extra kinds, the share is about 0.354, which adds 4 of the 14 kinds and
  // makes 10.
  const double share = std::pow(std::max(difficulty, 0), kDifficultyExponent) /
                       std::pow(kTopDifficulty, kDifficultyExponent);
  const double added = std::trunc(share * kKindsAddedByTopDifficulty);
  return static_cast<int>(std::min(kMostKinds, extraTileCount + added));
}

void LevelProperty::DecreaseUniqTileCountsOfBoardsExceptFirstBoard(int decreaseAmount) {
  for (std::size_t i = 1; i < std::min(boardProperties.size(), initUniq.size()); ++i) {
    const std::int64_t eased = std::int64_t{initUniq[i]} - decreaseAmount;
    boardProperties[i].uniqTileCount =
        static_cast<int>(std::clamp<std::int64_t>(eased, kFewestEasedKinds, INT32_MAX));
  }
}

void LevelPropertyUniqTileAdjuster::AdjustLevelProperty(
    LevelProperty& levelProperty, const UniqTileAdjusterConfigDataModel& config, int savedLevel,
    int tryCount) {
  if (!config.enabled) return;
  const auto& steps = config.uniqTileAdjusterSteps;
  // The first match decides, so the steps need to be in rising order of `untilLevel`; a level past
  // the last one is not eased.
  const auto step = std::ranges::find_if(
      steps, [savedLevel](const auto& candidate) { return candidate.untilLevel >= savedLevel; });
  if (step == steps.end() || step->afterNStartDecrease < 1) return;
  if (tryCount <= step->afterNStartDecrease) return;

  // The try now starting has not failed, hence the 1 taken off. With a decrease of 2 kinds after
  // every 3 tries, at most 2 times, try 4 takes 2 kinds, try 7 takes 4, and try 10 still 4.
  const int times = std::min((tryCount - 1) / step->afterNStartDecrease, step->maxDecreaseStep);
  const std::int64_t amount = std::int64_t{step->decreaseUniqTileBy} * times;
  if (amount < 1) return;
  levelProperty.DecreaseUniqTileCountsOfBoardsExceptFirstBoard(
      static_cast<int>(std::min<std::int64_t>(amount, INT32_MAX)));
}

}  // namespace LevelNS
}  // namespace pellora::Core::GameLoop
