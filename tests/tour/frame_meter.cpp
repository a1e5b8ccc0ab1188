#include "tour/frame_meter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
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
  loop->DrawFrame();
  return loop;
}

/// The least value that `share` of them do not exceed.
template <class Record>
double Percentile(std::vector<Record> records, double Record::*value, double share) {
  if (records.empty()) return 0;
  std::ranges::sort(records, {}, value);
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
  std::fflush(stdout);
  frames_.clear();
  bareFrames_.clear();
  drawn_ = 0;
}

FrameMeter::Times FrameMeter::Now() {
  static const unsigned cores = std::thread::hardware_concurrency();
  const double own = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  return {Milliseconds(CLOCK_MONOTONIC),
          own + (Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - own) / cores};
}

FrameMeter::Times FrameMeter::Since(const Times& start) {
  const Times now = Now();
  return {now.wall - start.wall, now.work - start.work};
}

bool FrameMeter::Draw() {
  window_.PollEvents();
  Stage::Current().Draw(frame_);
  const bool drew = window_.Present(frame_);
  bench::FinishDrawing();
  return drew;
}

void FrameMeter::EndFrame() {
  drawn_ += Draw();
  frames_.push_back(Since(start_));
  if (!bare_ || frames_.size() % kFramesPerBareFrame != 0) return;
  const Times start = Now();
  bare_->DrawFrame();
  bareFrames_.push_back(Since(start));
}

}  // namespace pellora
