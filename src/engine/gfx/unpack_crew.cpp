/*
 * Threads sleep until `Start` raises `round_`; each then runs the job once, and the last to finish
 * wakes `Wait`. `mutex_` guards the job and the counters. Each `Start` needs its `Wait` before the
 * next, because it sets `running_` afresh.
 */
#include "engine/gfx/unpack_crew.h"

#include <algorithm>

namespace engine {

UnpackCrew& UnpackCrew::Shared() {
  // The core count may be reported as 0 when unknown; this still leaves one thread.
  static UnpackCrew crew(std::max(2u, std::thread::hardware_concurrency()) - 1);
  return crew;
}

UnpackCrew::UnpackCrew(unsigned threads) {
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
}

UnpackCrew::~UnpackCrew() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void UnpackCrew::Start(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    job_ = std::move(job);
    ++round_;
    running_ = threads_.size();
  }
  wake_.notify_all();
}

void UnpackCrew::Wait() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return running_ == 0; });
}

void UnpackCrew::Serve() {
  std::uint64_t done = 0;
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      // Comparing rounds keeps a thread from serving one twice after a stray wake-up.
      wake_.wait(lock, [&] { return stopping_ || round_ != done; });
      if (stopping_) return;
      done = round_;
      job = job_;
    }
    // Run without the lock, so that the threads work side by side.
    job();
    const std::lock_guard lock(mutex_);
    if (--running_ == 0) finished_.notify_all();
  }
}

}  // namespace engine
