#pragma once

#include <SDL.h>

#include <future>

namespace engine {

/// Runs `job`, which calls SDL, on a thread of its own. SDL frees what it keeps for each thread
/// only on those that it started itself.
template <class Job>
auto RunSdlJob(Job job) {
  return std::async(std::launch::async, [job = std::move(job)] {
    struct Cleanup {
      ~Cleanup() { SDL_TLSCleanup(); }
    } cleanup;
    return job();
  });
}

}  // namespace engine
