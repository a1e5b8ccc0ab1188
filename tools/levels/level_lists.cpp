/*
 * Tunes and reports the win rates of three JSON level lists, as estimated by trials of the
 * reference player. Both entry points read the lists, turn each model into a LevelProperty and
 * spread the levels over threads. Tuning changes one setting per level by bisection and rewrites
 * the files, while reporting changes nothing and checks the rates against the curve. The templates
 * serve normal and daily levels alike through the ToLevel and SettingOf overloads.
 */
#include "level_lists.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <thread>

#include "difficulty_curve.h"
#include "puzzle/rules/board.h"
#include "puzzle/rules/level_property.h"
#include "reference_player.h"

namespace pellora::levels {
namespace {

constexpr const char* kFirstList = "models/FullRandomLevels.json";
constexpr const char* kSecondList = "models/SecondFullRandomLevels.json";
constexpr const char* kDailyList = "models/MonthlyQuest.json";

constexpr std::uint64_t kTuningSeed = 1;
// Differs from the tuning seed, because a setting chosen for its result on certain deals looks
// better on those than on others.
constexpr std::uint64_t kReportSeed = 2;

/// Tuning stays this far above a level's least win rate, since a trial only estimates it.
constexpr double kSafetyMargin = 0.06;

/// The values that tuning tries for a board, easiest first.
struct Settings {
  int easiest;
  int hardest;
};
constexpr Settings kKindCounts{3, Board::kMostKindsDealt};
constexpr Settings kDailyDifficulties{1, 8};

constexpr int kBarLength = 40;

using NormalLevels = std::vector<UniqTileCountLevelModel>;

template <class Model>
Model ReadModel(const ResourceFolder& assets, const std::string& path) {
  const auto text = assets.ReadText(path);
  if (!text) throw std::runtime_error(fmt::format("cannot read {}/{}", assets.Root(), path));
  try {
    return FromJsonText<Model>(*text);
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

void WriteModel(const ResourceFolder& assets, const std::string& path, const std::string& text) {
  std::ofstream file(assets.Root() + "/" + path);
  // The flush by std::endl matters: it brings out a failed write while the stream can still be
  // checked.
  if (!(file << text << std::endl)) throw std::runtime_error("cannot write " + path);
}

/// A JSON array with one item to a line, so that a change to a level is one line of a diff.
template <class Item>
std::string ToJsonLines(const std::vector<Item>& items) {
  std::string lines;
  // The comma goes before every item but the first, since JSON allows none after the last.
  for (const Item& item : items) lines += (lines.empty() ? "\n  " : ",\n  ") + ToJsonText(item);
  return "[" + lines + "\n]";
}

// Workers draw the next index from a shared counter, so a slow level holds up only one of them.
// The work runs on several threads at once and must not touch what another index writes.
void ForEachInParallel(std::size_t count, const std::function<void(int)>& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < count; i = next++) work(static_cast<int>(i));
    });
  }
  // Rethrows what a worker threw. The other futures still wait for their threads when destroyed,
  // before the counter they share is gone.
  for (auto& worker : workers) worker.get();
}

LevelProperty ToLevel(const UniqTileCountLevelModel& model) { return LevelProperty(model); }
LevelProperty ToLevel(const DailyQuestModel& quest) {
  return {quest.levelModel, false, LevelProperty::kDefaultExtraTileCount};
}

// The one value that tuning may change. The level must have a board, as back() on an empty list is
// undefined; TuneLevel checks this first.
int& SettingOf(UniqTileCountLevelModel& model) {
  return model.uniqTileBoardModels.back().uniqTileCount;
}
// For a daily quest the setting is a difficulty from 1 to 8 and not a number of kinds.
int& SettingOf(DailyQuestModel& quest) { return quest.levelModel.boardModels.back().dif; }

// A level is won only by winning all its boards, so their rates multiply: 0.8 and 0.5 make 0.4. A
// level without boards would give 1.
double LevelWinRate(const ResourceFolder& assets, const LevelProperty& level, Trial trial) {
  double rate = 1;
  for (const BoardProperty& board : level.boardProperties) {
    rate *= WinRate(AdvanceBoardLayoutData::Load(board.id, assets), board.uniqTileCount, trial);
  }
  return rate;
}

/// Bisects for the aim, as more kinds never make a board easier, and keeps the nearest safe value;
/// of equally near ones, the easiest.
template <class Model>
void TuneLevel(const ResourceFolder& assets, Model& model, Settings left, Goal goal, Trial trial) {
  if (ToLevel(model).boardProperties.empty()) throw std::runtime_error("a level has no boards");
  // Stays at the easiest setting if no trial proves safe.
  int best = left.easiest;
  double bestMiss = 1;
  while (left.easiest <= left.hardest) {
    // Written into the model because ToLevel reads it from there. For a daily aim of 0.60 over 1
    // to 8, setting 4 comes first; a rate of 0.70 leaves 5 to 8, then 0.45 at 6 leaves only 5, and
    // 0.58 there is the nearest.
    const int setting = SettingOf(model) = (left.easiest + left.hardest) / 2;
    const double rate = LevelWinRate(assets, ToLevel(model), trial);
    const double miss = std::abs(rate - goal.aim);
    // With a least rate of 0.20, a trial must reach 0.26 to count.
    if (rate >= goal.least + kSafetyMargin &&
        std::pair(miss, setting) < std::pair(bestMiss, best)) {
      best = setting;
      bestMiss = miss;
    }
    if (rate > goal.aim) {
      left.easiest = setting + 1;
    } else {
      left.hardest = setting - 1;
    }
  }
  // The model still holds the last setting tried, which need not be the best.
  SettingOf(model) = best;
}

template <class Model>
void Tune(const ResourceFolder& assets, LevelList list, std::vector<Model>& models, int games) {
  const Settings settings = list == LevelList::Daily ? kDailyDifficulties : kKindCounts;
  // Each call changes only its own model, so no lock is needed.
  ForEachInParallel(models.size(), [&](int i) {
    TuneLevel(assets, models[i], settings, GoalOf(list, i), {games, kTuningSeed});
  });
}

void PrintLevel(int index, const LevelProperty& level, double rate) {
  std::string boards;
  for (const BoardProperty& board : level.boardProperties) {
    boards += fmt::format("{:>6}x{:<2}", board.id, board.uniqTileCount);
  }
  // The bar is rounded to whole marks: a rate of 0.62 gives 24.8, so 25 of 40.
  fmt::print("{:>4} {:>18} {:>4.0f}% {}\n", index + 1, boards, rate * 100,
             std::string(std::lround(rate * kBarLength), '#'));
}

template <class Model>
bool Report(const ResourceFolder& assets, const char* title, LevelList list,
            const std::vector<Model>& models, int games) {
  // Sized beforehand, so that each worker fills its own element and nothing is reallocated.
  // Printing waits for all of them, which keeps the levels in order.
  std::vector<double> rates(models.size());
  ForEachInParallel(models.size(), [&](int i) {
    rates[i] = LevelWinRate(assets, ToLevel(models[i]), {games, kReportSeed});
  });

  fmt::print("{}: level, each board's layout x kinds, games won of {}\n", title, games);
  for (int i = 0; i < std::ssize(models); ++i) PrintLevel(i, ToLevel(models[i]), rates[i]);
  fmt::print("mean {:.1f}%\n", SettledMean(list, rates) * 100);
  const auto misses = FindMisses(list, rates);
  for (const std::string& miss : misses) fmt::print("MISS: {}\n", miss);
  fmt::print("\n");
  return misses.empty();
}

}  // namespace

// Nothing is written until all three lists are read and tuned, so an unreadable list or a failed
// trial leaves the files as they were.
void TuneLevelLists(const ResourceFolder& assets, int games) {
  auto first = ReadModel<NormalLevels>(assets, kFirstList);
  auto second = ReadModel<NormalLevels>(assets, kSecondList);
  auto daily = ReadModel<MonthlyQuestModel>(assets, kDailyList);
  Tune(assets, LevelList::First, first, games);
  Tune(assets, LevelList::Second, second, games);
  Tune(assets, LevelList::Daily, daily.dailyQuests, games);
  WriteModel(assets, kFirstList, ToJsonLines(first));
  WriteModel(assets, kSecondList, ToJsonLines(second));
  WriteModel(assets, kDailyList,
             fmt::format(R"({{"dailyQuests":{},"isTimerOn":{}}})", ToJsonLines(daily.dailyQuests),
                         daily.isTimerOn));
}

bool ReportLevelLists(const ResourceFolder& assets, int games) {
  const auto first = ReadModel<NormalLevels>(assets, kFirstList);
  const auto second = ReadModel<NormalLevels>(assets, kSecondList);
  const auto daily = ReadModel<MonthlyQuestModel>(assets, kDailyList);
  bool onCurve = Report(assets, kFirstList, LevelList::First, first, games);
  // Unlike a short-circuiting &&, this still prints the later lists after one has missed.
  onCurve &= Report(assets, kSecondList, LevelList::Second, second, games);
  onCurve &= Report(assets, kDailyList, LevelList::Daily, daily.dailyQuests, games);
  return onCurve;
}

}  // namespace pellora::levels
