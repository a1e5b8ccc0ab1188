#pragma once

#include <memory>

#include "engine/core/event.h"

namespace engine {

/// Hands work to the main thread, which runs it at the start of a frame.
class MainThreadQueue {
  struct Shared;

 public:
  /// The way in for other threads. It may outlive its owner and the queue: what is posted then is
  /// dropped.
  class Poster {
   public:
    void Post(Action action) const;

   private:
    friend class MainThreadQueue;
    std::shared_ptr<Shared> shared_;
    Lifetime owner_;
  };

  MainThreadQueue();
  ~MainThreadQueue();

  Poster PosterFor(const Tracked& owner);

  /// Runs `action` in the next frame, if `owner` still exists.
  void Post(const Tracked& owner, Action action) { PosterFor(owner).Post(std::move(action)); }

  /// Runs `job` on a worker thread, then the action that it returns on the main thread, if `owner`
  /// still exists. The job must touch nothing but what it holds by value.
  void RunInBackground(const Tracked& owner, std::function<Action()> job);

  /// Blocks until every background job has ended. A replayable run does so before each frame.
  void WaitForBackground();

  /// Runs what has been posted so far. What that posts in turn waits for the next call.
  void Drain();

 private:
  std::shared_ptr<Shared> shared_;
};

/// The application's queue. Get it on the main thread.
MainThreadQueue& MainThread();

}  // namespace engine
