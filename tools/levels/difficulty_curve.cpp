#include "difficulty_curve.h"

#include <fmt/core.h>

#include <array>
#include <numeric>

namespace pellora::levels {
namespace {

/// The opening levels of the first list: five that hardly anyone loses, then a gentle slope.
constexpr std::array kOpeningAims = {1.00, 1.00, 0.99, 0.98, 0.97, 0.95, 0.92, 0.86, 0.94, 0.90,
                                     0.85, 0.90, 0.82, 0.88, 0.76, 0.88, 0.82, 0.78, 0.85, 0.74};
constexpr int kFirstSteps = 5;
constexpr double kLeastInFirstSteps = 0.90;
constexpr double kLeastInOpening = 0.65;

/// Repeats from then on: every fifth level is hard, and the one after it a rest.
constexpr std::array kWave = {0.72, 0.58, 0.48, 0.62, 0.35, 0.72, 0.56, 0.47, 0.60, 0.31};
constexpr double kDailyAim = 0.60;
constexpr double kLeast = 0.20;

constexpr double kLeastMean = 0.40;
constexpr double kMostMean = 0.65;

/// A level won less often than this must be followed by an easier one.
constexpr double kHard = 0.40;

int OpeningLength(LevelList list) { return list == LevelList::First ? kOpeningAims.size() : 0; }

}  // namespace

Goal GoalOf(LevelList list, int index) {
  if (list == LevelList::Daily) return {kDailyAim, kLeast};
  if (index >= OpeningLength(list)) return {kWave[index % kWave.size()], kLeast};
  return {kOpeningAims.at(index), index < kFirstSteps ? kLeastInFirstSteps : kLeastInOpening};
}

double SettledMean(LevelList list, std::span<const double> winRates) {
  if (std::ssize(winRates) <= OpeningLength(list)) return 0;
  const auto settled = winRates.subspan(OpeningLength(list));
  return std::reduce(settled.begin(), settled.end()) / static_cast<double>(settled.size());
}

std::vector<std::string> FindMisses(LevelList list, std::span<const double> winRates) {
  std::vector<std::string> misses;
  for (int i = 0; i < std::ssize(winRates); ++i) {
    if (winRates[i] < GoalOf(list, i).least) {
      misses.push_back(fmt::format("level {} is too hard", i + 1));
    }
    const bool followed = list != LevelList::Daily && i + 1 < std::ssize(winRates);
    if (followed && winRates[i] < kHard && winRates[i + 1] <= winRates[i]) {
      misses.push_back(fmt::format("hard level {} is not followed by an easier one", i + 1));
    }
  }
  const double mean = SettledMean(list, winRates);
  if (mean < kLeastMean) misses.push_back("the list is too hard on average");
  if (mean > kMostMean) misses.push_back("the list is too easy on average");
  return misses;
}

}  // namespace pellora::levels
