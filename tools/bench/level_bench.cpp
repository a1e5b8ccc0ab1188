/*
 * Times frames of the real game while it plays itself on a large board. LevelInPlay starts the
 * game through the driver in a scratch folder, puts the large layout into one level and opens it.
 * Each benchmark then calls KeepBoardFull off the clock and UpdateAndBatch on it, once per
 * iteration. The second one also presents the frame and sets it against a bare SDL loop.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/driver/driver.h"
#include "app/driver/shown_objects.h"
#include "bench/bare_sdl_loop.h"
#include "bench/stopwatch.h"
#include "engine/scene/stage.h"
#include "engine/window/window.h"
#include "home/gui_manager.h"
#include "level_screen/level_gui.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr int kLargestLayout = 20039;
constexpr int kKinds = 10;
/// Has a golden kind.
constexpr int kLevel = 14;

constexpr int kFramesPerMove = 15;
constexpr int kMovesPerTry = 18;
// Three tries of 18 * 15 = 270 frames make 810, so a run covers full and thinned boards in fixed
// shares.
constexpr int kFrames = 3 * kMovesPerTry * kFramesPerMove;

struct ScratchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("pellora-level-bench-" + std::to_string(getpid()));
  ~ScratchFolder() { std::filesystem::remove_all(path); }
};

/// The whole game on the largest shipped board, played at four moves a second.
class LevelInPlay {
 public:
  LevelInPlay() {
    driver_.Until("HomePage");
    driver_.Wait(3);
    if (shown::Named("ConsentSheet")) driver_.Tap("ConsentSheet/btnConfirm");
    PlayerPref& player = PlayerPref::Instance();
    // Replaced before the game is shown, so that the level opens with this single board. A missing
    // entry makes at() throw.
    player.UniqTileCountLevelModels.at(kLevel).uniqTileBoardModels = {{kLargestLayout, kKinds}};
    GUIManager::Instance->ShowGame();
    driver_.Until("LevelGui");
    UntilDropped();
    // Fills the draw list, which the benchmarks read before their first timed frame.
    UpdateAndBatch();
  }

  /// Deals again, in frames of its own, before the board has become much smaller.
  void KeepBoardFull() {
    if (frames_ < kMovesPerTry * kFramesPerMove) return;
    frames_ = 0;
    LevelGui::Instance->Restart();
    UntilDropped();
  }

  void UpdateAndBatch() {
    // The count goes up on every call, but the move is tried only on each 15th. When there is none
    // to make, an undo takes its place.
    if (++frames_ % kFramesPerMove == 0 && Puzzle().AutoMove(0) == Board::TYPE_NONE) {
      Puzzle().SuperUndo(0);
    }
    driver_.Step();
    Stage::Current().Draw(frame);
  }

  DrawList frame;

 private:
  // Looked up on each call instead of kept, so that it is still right after a restart.
  static LevelController& Puzzle() { return *LevelGui::Instance->levelController; }

  void UntilDropped() {
    driver_.RunUntil([] { return !Puzzle().IsLocked(); });
    driver_.Wait(0.5);
  }

  // Declared before the driver, which needs the path, and so destroyed after it: the game is gone
  // before its folder is deleted.
  ScratchFolder folder_;
  Driver driver_{{.dataDir = folder_.path, .seed = 1},
                 [] { PlayerPref::Instance().Level = kLevel; }};
  int frames_ = 0;
};

/// Limit: 1 ms.
void LargestBoardUpdateAndBatch(benchmark::State& state) {
  LevelInPlay level;
  // Read before the loop, while no move has been made yet.
  state.counters["quads"] = level.frame.QuadCount();
  state.counters["draw_calls"] = level.frame.Batches().size();
  for (auto _ : state) {
    level.KeepBoardFull();
    state.SetIterationTime(bench::MillisecondsOf([&] { level.UpdateAndBatch(); }) / 1000);
  }
}
BENCHMARK(LargestBoardUpdateAndBatch)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kFrames);

/// Limit: 1.5 times the bare loop, which draws the full board at rest. The two take turns, so that
/// a busy machine slows both alike.
void LargestBoardWholeFrame(benchmark::State& state) {
  LevelInPlay level;
  Window window({.offscreen = true});
  // Takes the draw list as it stands now, before play thins the board.
  bench::BareSdlLoop bare(level.frame);
  const auto gameFrame = [&] {
    window.PollEvents();
    level.UpdateAndBatch();
    window.Present(level.frame);
    bench::FinishDrawing();
  };
  gameFrame();
  bare.DrawFrame();

  double gameMs = 0;
  double bareMs = 0;
  for (auto _ : state) {
    // Outside the stopwatch, since a restart runs many frames of its own.
    level.KeepBoardFull();
    const double ms = bench::MillisecondsOf(gameFrame);
    state.SetIterationTime(ms / 1000);
    gameMs += ms;
    bareMs += bench::MillisecondsOf([&] { bare.DrawFrame(); });
  }
  state.counters["bare_ms"] = bareMs / state.iterations();
  state.counters["times_bare"] = gameMs / bareMs;
}
BENCHMARK(LargestBoardWholeFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kFrames);

}  // namespace
}  // namespace pellora
