#include "engine/window/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene/stage.h"
#include "engine/ui/cursor.h"
#include "engine/window/window.h"

namespace engine {
namespace {

using Timer = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

/// A stall longer than this slows the game down rather than making it jump.
constexpr float kLongestFrame = 1.0f / 3;
constexpr float kHiddenFrame = 0.25f;

}  // namespace

void RunFrameLoop(Stage& stage, Window& window) {
  DrawList frame;
  stage.Send({.kind = InputEvent::Kind::Resized, .point = window.PixelSize()});
  auto lastStart = Timer::now();
  while (!stage.Quitting()) {
    for (InputEvent& event : window.PollEvents(stage.Paused() ? kHiddenFrame : 0)) {
      stage.Send(std::move(event));
    }
    const auto start = Timer::now();
    const float elapsed = Duration(start - std::exchange(lastStart, start)).count();
    stage.Step(stage.Paused() ? 0 : std::min(elapsed, kLongestFrame));
    if (stage.Paused()) continue;

    stage.Draw(frame);
    // The first picture comes whole, since there is none to hold on the screen meanwhile.
    if (window.Present(frame)) frame.SetPace(DrawList::Pace::Spread);
    window.ShowSystemCursor(!CurrentCursor());
    // What a frame held back for is due at once.
    if (window.Held()) continue;
    const Duration period(1.0f / static_cast<float>(stage.targetFrameRate));
    std::this_thread::sleep_for(period - Duration(Timer::now() - start));
  }
}

}  // namespace engine
