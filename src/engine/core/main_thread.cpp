/*
 * Carries actions from other threads to the main one through a shared block that posters co-own,
 * so a poster that outlives the queue still has a mutex to lock. Posting appends under the lock,
 * while draining swaps the whole list out and runs it unlocked. Background jobs deliver their
 * results by the same route.
 */
#include "engine/core/main_thread.h"

#include <chrono>
#include <future>
#include <mutex>
#include <utility>

#include "engine/core/context.h"

namespace engine {

struct MainThreadQueue::Shared {
  struct Posted {
    Lifetime owner;
    Action action;
  };

  std::vector<Posted> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(posted, {});
  }

  std::mutex mutex;
  std::vector<Posted> posted;
  bool open = true;

  std::vector<std::future<void>> jobs;  // Main thread only.
};

void MainThreadQueue::Poster::Post(Action action) const {
  const std::lock_guard lock(shared_->mutex);
  if (shared_->open && action) shared_->posted.push_back({owner_, std::move(action)});
}

MainThreadQueue::MainThreadQueue() : shared_(std::make_shared<Shared>()) {}

MainThreadQueue::~MainThreadQueue() {
  // Destroying a future from `std::async` waits for its task. The mutex must be free meanwhile,
  // since a job locks it to post.
  shared_->jobs.clear();
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->open = false;
  }
  // The leftover actions are destroyed after `Take` has unlocked, so one whose destructor posts
  // cannot deadlock.
  shared_->Take();
}

MainThreadQueue::Poster MainThreadQueue::PosterFor(const Tracked& owner) {
  Poster poster;
  poster.shared_ = shared_;
  poster.owner_ = owner.GetLifetime();
  return poster;
}

void MainThreadQueue::RunInBackground(const Tracked& owner, std::function<Action()> job) {
  // A wait of zero only polls, which clears ended jobs without blocking.
  std::erase_if(shared_->jobs, [](const std::future<void>& running) {
    return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  shared_->jobs.push_back(
      std::async(std::launch::async, [poster = PosterFor(owner), job = std::move(job)] {
        try {
          poster.Post(job());
        } catch (...) {
          // An exception crosses threads as an action, and is thrown again out of `Drain`.
          poster.Post([failure = std::current_exception()] { std::rethrow_exception(failure); });
        }
      }));
}

void MainThreadQueue::WaitForBackground() { shared_->jobs.clear(); }

void MainThreadQueue::Drain() {
  for (const auto& [owner, action] : shared_->Take()) {
    // Checked just before each action, since an earlier one in the batch may have destroyed the
    // owner.
    if (owner.Alive()) action();
  }
}

MainThreadQueue& MainThread() { return AppLocal<MainThreadQueue>(); }

}  // namespace engine
