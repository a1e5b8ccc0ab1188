/*
 * Times each driven frame between two events of the driver: the clocks are read as the frame
 * begins, and again once the stage has been listed, presented and waited for. The samples pile up
 * until Report prints their percentiles and empties them. If there is a bare loop, it draws one
 * frame after every sixth game frame, under the same machine load.
 */
#include "tour/frame_meter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/game_window.h"
#include "engine/scene/stage.h"

namespace pellora {
namespace {

constexpr int kBareQuads = 300;
constexpr int kFramesPerBareFrame = 6;

double Milliseconds(clockid_t clock) {
  timespec time;
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

std::unique_ptr<bench::BareSdlLoop> WarmBareLoop() {
  auto loop = std::make_unique<bench::BareSdlLoop>(kBareQuads);
  // The first frame pays for first use, so it is drawn before anything is recorded.
  loop->DrawFrame();
  return loop;
}

/// The least value that `share` of them do not exceed.
template <class Record>
double Percentile(std::vector<Record> records, double Record::*value, double share) {
  if (records.empty()) return 0;
  std::ranges::sort(records, {}, value);
  // Of 5 records a share of 0.5 takes index ceil(2.5) - 1 = 2, the middle one. The share must be
  // above 0.
  return records[static_cast<std::size_t>(std::ceil(share * records.size())) - 1].*value;
}

}  // namespace

FrameMeter::FrameMeter(bool withBareLoop)
    : bare_(withBareLoop ? WarmBareLoop() : nullptr),
      window_(GameWindowOptions({}, /*offscreen=*/true)) {}

void FrameMeter::Watch(Driver& driver) {
  Draw();
  driver.FrameBegins.Subscribe(*this, [this] { start_ = Now(); });
  driver.FrameEnded.Subscribe(*this, [this] { EndFrame(); });
}

void FrameMeter::Report(const std::string& screen) {
  const auto figures = [this](double Times::*time) {
    return fmt::format(R"({{"bare": {:.2f}, "median": {:.2f}, "p99": {:.2f}, "worst": {:.2f}}})",
                       Percentile(bareFrames_, time, 0.5), Percentile(frames_, time, 0.5),
                       Percentile(frames_, time, 0.99), Percentile(frames_, time, 1));
  };
  fmt::print(R"({{"screen": "{}", "frames": {}, "drawn": {}, "wall": {}, "work": {}}})"
             "\n",
             screen, frames_.size(), drawn_, figures(&Times::wall), figures(&Times::work));
  if (std::getenv("PELLORA_SLOW_FRAMES")) {
    // Without a bare loop this is 0, and each frame that took any time is listed.
    const double bare = Percentile(bareFrames_, &Times::wall, 0.5);
    for (std::size_t i = 0; i < frames_.size(); ++i) {
      if (frames_[i].wall <= 2 * bare) continue;
      const auto& [step, list, present] = shares_[i];
      fmt::print("  slow frame {} of {}: {:.1f} ms (step {:.1f}, list {:.1f}, present {:.1f})\n", i,
                 screen, frames_[i].wall, step, list, present);
    }
  }
  std::fflush(stdout);
  // frames_ and shares_ are matched by index, so they are cleared together.
  frames_.clear();
  shares_.clear();
  bareFrames_.clear();
  drawn_ = 0;
}

FrameMeter::Times FrameMeter::Now() {
  static const unsigned cores = std::thread::hardware_concurrency();
  // On 4 cores, 10 ms in this thread and 18 ms in the process make 10 + 8 / 4 = 12 ms.
  const double own = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  return {Milliseconds(CLOCK_MONOTONIC),
          own + (Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - own) / cores};
}

FrameMeter::Times FrameMeter::Since(const Times& start) {
  const Times now = Now();
  return {now.wall - start.wall, now.work - start.work};
}

bool FrameMeter::Draw(double* listed) {
  window_.PollEvents();
  const double start = Milliseconds(CLOCK_MONOTONIC);
  Stage::Current().Draw(frame_);
  if (listed) *listed = Milliseconds(CLOCK_MONOTONIC) - start;
  const bool drew = window_.Present(frame_);
  // As the game's own loop does.
  if (drew) frame_.SetPace(DrawList::Pace::Spread);
  // Otherwise drawing that is still queued would be missing from the frame's time.
  bench::FinishDrawing();
  return drew;
}

void FrameMeter::EndFrame() {
  const double stepped = Since(start_).wall;
  double listed = 0;
  drawn_ += Draw(&listed);
  frames_.push_back(Since(start_));
  // Presenting gets the remainder: of 16 ms with 5 for the step and 3 for listing, it is 8.
  shares_.push_back({stepped, listed, frames_.back().wall - stepped - listed});
  if (!bare_ || frames_.size() % kFramesPerBareFrame != 0) return;
  const Times start = Now();
  bare_->DrawFrame();
  bareFrames_.push_back(Since(start));
}

}  // namespace pellora
