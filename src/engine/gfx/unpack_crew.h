#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Threads that wait to unpack, so that a page need not wait for threads to be started. One user
/// at a time holds `Use()`; whoever finds it taken does the work alone.
class UnpackCrew {
 public:
  /// Made on first use with one thread fewer than there are cores, and ended with the process.
  static UnpackCrew& Shared();

  ~UnpackCrew();
  UnpackCrew(const UnpackCrew&) = delete;
  UnpackCrew& operator=(const UnpackCrew&) = delete;

  std::size_t Size() const { return threads_.size(); }
  std::mutex& Use() { return use_; }

  /// Has every thread of the crew run `job` once, and returns at once. `job` must take its share
  /// of the work from what the others leave, since it runs on all of them together.
  void Start(std::function<void()> job);

  /// Returns once every thread has finished the job that was started last.
  void Wait();

 private:
  explicit UnpackCrew(unsigned threads);
  void Serve();

  std::mutex use_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::function<void()> job_;
  std::uint64_t round_ = 0;
  std::size_t running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;  ///< Last, so that they start once everything else is made.
};

}  // namespace engine
