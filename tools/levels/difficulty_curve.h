#pragma once

#include <span>
#include <string>
#include <vector>

namespace pellora::levels {

enum class LevelList { First, Second, Daily };

/// How often the reference player should win a level.
struct Goal {
  double aim = 0;
  double least = 0;
};

/// `index` counts from 0.
Goal GoalOf(LevelList list, int index);

/// The mean win rate of a list, leaving out the opening levels that teach the game.
double SettledMean(LevelList list, std::span<const double> winRates);

/// One line for each way in which a list's measured win rates miss the curve.
std::vector<std::string> FindMisses(LevelList list, std::span<const double> winRates);

}  // namespace pellora::levels
