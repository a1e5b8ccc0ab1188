/*
 * Times how long the engine takes to step a stage and batch it into a draw list, for a board of
 * tiles and for a long scrolling list. The tile scene is also presented to an offscreen window and
 * compared with a bare SDL loop. Scenes are built before the timed loop and kept moving by endless
 * tweens, so that frames late in a run still have work to do.
 */
#include <benchmark/benchmark.h>

#include "bench/bare_sdl_loop.h"
#include "bench/stopwatch.h"
#include "engine/core/context.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/window/window.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

// Members are destroyed in reverse order, so the context outlives the stage and the draw list.
struct Scene {
  Context context;
  Stage stage;
  DrawList frame;

  void UpdateAndBatch() {
    stage.Step(kFrame);
    stage.Draw(frame);
  }
};

/// A background and 150 two-image tiles in overlapping layers, 20 of them tweening.
struct TileScene : Scene {
  TileScene() {
    constexpr int kTiles = 150;
    constexpr int kTweening = 20;
    constexpr int kSide = 6;
    constexpr Vec2 kTile{91, 104};
    Object& background = stage.Scene().AddChild("background", Stretched());
    background.Add<Image>(LoadSprite("backgrounds/home")).fit = Image::Fit::Cover;
    for (int i = 0; i < kTiles; ++i) {
      // Each 36 tiles fill a 6 by 6 layer, and odd layers sit half a tile off. Tile 40 is in layer
      // 1, so the shift is 0.5 - 3 = -2.5; its column 4 and row 0 put it at (1.5, -2.5) tiles, or
      // (136.5, -260).
      const float layerShift = i / (kSide * kSide) % 2 * 0.5f - kSide / 2.f;
      const Vec2 at = Vec2{i % kSide + layerShift, i / kSide % kSide + layerShift} * kTile;
      Object& tile = stage.Scene().AddChild("tile", {.at = at, .size = kTile});
      tile.Add<Image>(LoadSprite("Tiles/body"));
      tile.AddChild("face")
          .Add<Image>(LoadSprite("Tiles/tile_" + std::to_string(1 + i % 12)))
          .SetNativeSize();
      if (i >= kTiles - kTweening) {
        tween::AnchorMoveY(tile, at.y + 300, 0.77f).SetLoops(kForever, LoopType::Yoyo);
      }
    }
    // Fills the draw list before anyone reads it: TilesWholeFrame hands it to the bare loop
    // straight after construction.
    UpdateAndBatch();
  }
};

/// Limits: 1 ms, 10 draw calls.
void TilesUpdateAndBatch(benchmark::State& state) {
  TileScene scene;
  for (auto _ : state) scene.UpdateAndBatch();
  state.counters["draw_calls"] = scene.frame.Batches().size();
  state.counters["quads"] = scene.frame.QuadCount();
}
BENCHMARK(TilesUpdateAndBatch)->Unit(benchmark::kMillisecond);

/// Limit: 1.3 times the bare loop. The two take turns, so that a busy machine slows both alike.
void TilesWholeFrame(benchmark::State& state) {
  TileScene scene;
  Window window({.offscreen = true});
  bench::BareSdlLoop bare(scene.frame);
  const auto engineFrame = [&] {
    window.PollEvents();
    scene.UpdateAndBatch();
    window.Present(scene.frame);
    bench::FinishDrawing();
  };
  // One untimed frame of each keeps first-use costs out of both totals.
  engineFrame();
  bare.DrawFrame();

  double engineMs = 0;
  double bareMs = 0;
  for (auto _ : state) {
    const double ms = bench::MillisecondsOf(engineFrame);
    // Manual time is given in seconds. Only the engine's frame is reported as the benchmark's
    // time.
    state.SetIterationTime(ms / 1000);
    engineMs += ms;
    bareMs += bench::MillisecondsOf([&] { bare.DrawFrame(); });
  }
  state.counters["bare_ms"] = bareMs / state.iterations();
  // Both sums cover the same iterations, so 600 ms against 500 ms gives 1.2.
  state.counters["times_bare"] = engineMs / bareMs;
}
BENCHMARK(TilesWholeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

void BareLoop(benchmark::State& state) {
  bench::BareSdlLoop bare(static_cast<int>(state.range()));
  bare.DrawFrame();
  for (auto _ : state) bare.DrawFrame();
}
BENCHMARK(BareLoop)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

void ThousandRowsUpdateAndBatch(benchmark::State& state) {
  constexpr int kRows = 1000;
  Scene scene;
  auto& view = scene.stage.Scene().AddChild("list", Stretched()).Add<ScrollView>();
  view.Content().Add<VerticalLayout>(LayoutOptions{.fitHeight = true});
  for (int i = 0; i < kRows; ++i) {
    Object& row = view.Content().AddChild("row", {.size = {640, 110}});
    row.Add<Image>(LoadSprite("ui/card"));
    row.AddChild("icon", {.at = {-260, 0}, .size = {80, 80}}).Add<Image>(LoadSprite("icons/coin"));
    row.AddChild("name").Add<Text>("Player " + std::to_string(i)).outline = Outline{};
  }
  // One pass takes 60 seconds, so a frame scrolls 1/3600 of the list. The callback holds the view
  // by reference, which works because the scene owns it and outlives the loop.
  tween::Number(view, 0, 1, 60, [&view](float position) {
    view.SetNormalizedPosition(position);
  }).SetLoops(kForever, LoopType::Yoyo);
  for (auto _ : state) scene.UpdateAndBatch();
  state.counters["draw_calls"] = scene.frame.Batches().size();
}
BENCHMARK(ThousandRowsUpdateAndBatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
