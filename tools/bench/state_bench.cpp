/*
 * Times two pieces of state work: saving a player with a long history, and reading the whole
 * configuration. The player is filled in once, in storage under a temporary folder, and then saved
 * again and again unchanged.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "state/config/config_reader.h"
#include "state/prefs/player_pref.h"
#include "state/storage_services.h"

namespace pellora {
namespace {

/// Three months of daily puzzles, and every building painted.
void PlayToLevel300(PlayerPref& player) {
  player.Level = 300;
  player.LevelTryCounts.Ensure().assign(400, 2);
  // Ninety days from 1 January 2027 end on 31 March, each with its own key.
  for (int day = 0; day < 90; ++day) {
    const std::string key = Date{2027, 1, 1}.AddDays(day).ToString();
    player.DailyTryCounts.Ensure()[key] = 2;
    player.DailyQuestCompleted.Ensure().insert(key);
  }
  for (const BuildingConfig& building : RemoteConfigManager::Instance().BuildingConfigModels) {
    // Starts empty for each building, so that the copy filed under its id holds its own items
    // only. The last building's items stay in PaintProcess.
    player.PaintProcess.emplace();
    for (const BuildingItem& item : building.item_details) (*player.PaintProcess)[item.sprite] = 2;
    player.DictDecor.Ensure()[std::to_string(building.id)] = *player.PaintProcess;
  }
}

// What counts is the typical hold-up of a frame, so the median of single saves is reported too.
void SaveLevel300Player(benchmark::State& state) {
  using Stopwatch = std::chrono::steady_clock;
  const auto folder =
      std::filesystem::temp_directory_path() / ("pellora-bench-" + std::to_string(getpid()));
  std::vector<double> times;
  {
    // The context closes before the folder under it is deleted.
    Context context;
    ProvideStorageServices(context, folder);
    PlayToLevel300(PlayerPref::Instance());
    for (auto _ : state) {
      const auto start = Stopwatch::now();
      PlayerPref::Save();
      times.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    }
  }
  std::filesystem::remove_all(folder);
  std::sort(times.begin(), times.end());
  // With an even count this is the upper of the middle two: the sixth of ten. The loop runs at
  // least once, so the list is not empty.
  state.counters["median_ms"] = times[times.size() / 2];
}
BENCHMARK(SaveLevel300Player)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadAllConfiguration(benchmark::State& state) {
  const ResourceFolder resources;
  for (auto _ : state) benchmark::DoNotOptimize(ReadConfiguration({}, resources));
}
BENCHMARK(LoadAllConfiguration)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora
