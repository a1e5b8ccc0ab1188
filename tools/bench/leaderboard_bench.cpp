#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/driver/driver.h"
#include "engine/scene/stage.h"
#include "home/gui_manager.h"
#include "home/leaderboard/board_tab.h"

namespace pellora {
namespace {

/// The whole game, with the world board open on that many rows.
template <class Measure>
void WithBoard(std::int64_t rows, const Measure& measure) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("pellora-bench-" + std::to_string(getpid()));
  {
    Driver driver({.dataDir = folder, .seed = 1});
    driver.Until("GUIManager");
    driver.Wait(2);
    GUIManager::Instance->ShowDialogLeaderboard();
    driver.Wait(1);
    SCLeaderBoard board{.userInfos = std::vector<UserInfo>()};
    for (int rank = 1; rank <= rows; ++rank) {
      board.userInfos->push_back({.name = "Player" + std::to_string(rank), .rank = rank});
    }
    measure(driver, *driver.Until("worldTab").Get<BoardTab>(), board);
  }
  std::filesystem::remove_all(folder);
}

/// A frame of a fast fling, up to its draw list.
void LeaderboardScrolls(benchmark::State& state) {
  WithBoard(state.range(0), [&state](Driver& driver, BoardTab& tab, const SCLeaderBoard& board) {
    tab.OnLeaderBoard(board);
    ScrollView& list = *tab.scrollRect;
    DrawList frame;
    for (auto _ : state) {
      list.ScrollTo(list.Offset() < list.MaxOffset() ? list.Offset() + 50 : 0);
      driver.Step();
      Stage::Current().Draw(frame);
    }
  });
}
BENCHMARK(LeaderboardScrolls)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);

/// The frame in which the first answer arrives, when every row has yet to be made.
void LeaderboardFills(benchmark::State& state) {
  WithBoard(state.range(0), [&state](Driver& driver, BoardTab& tab, const SCLeaderBoard& board) {
    for (auto _ : state) {
      tab.OnLeaderBoard(board);
      driver.Step();
    }
  });
}
BENCHMARK(LeaderboardFills)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora
