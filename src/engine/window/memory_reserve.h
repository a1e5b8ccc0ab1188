#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <vector>

namespace engine {

/// Has the system hand over memory ahead of need. The first touch of fresh memory costs far more
/// than filling it with a picture, most of all in a virtual machine, and would fall in the frame
/// that opens a screen. So the heap is touched at start-up, and from then on keeps what is freed.
class MemoryReserve {
 public:
  /// Has other threads touch `bytes`. With none, the heap is left as it is.
  explicit MemoryReserve(std::size_t bytes);

  /// Waits for them, and frees the memory for any use.
  void Release();

  /// Gives the free parts of the heap back once the process has outgrown the reserve, as it does
  /// when they have become too scattered to hold a page.
  void TrimIfOutgrown() const;

 private:
  std::size_t ceiling_ = 0;
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::vector<std::future<void>> touching_;  ///< Last, so that the blocks outlive the threads.
};

}  // namespace engine
