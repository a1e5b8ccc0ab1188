#include "engine/window/memory_reserve.h"

#include <malloc.h>
#include <unistd.h>

#include <climits>
#include <fstream>

namespace engine {
namespace {

constexpr int kThreads = 4;
constexpr std::size_t kSlackBytes = 12 << 20;

const std::size_t kMemoryPageBytes = sysconf(_SC_PAGESIZE);

/// The resident memory that no file backs.
std::size_t OwnBytes() {
  std::size_t size = 0;
  std::size_t resident = 0;
  std::size_t shared = 0;
  std::ifstream("/proc/self/statm") >> size >> resident >> shared;
  return (resident - shared) * kMemoryPageBytes;
}

void Touch(volatile char* block, std::size_t bytes) {
  for (std::size_t at = 0; at < bytes; at += kMemoryPageBytes) block[at] = 0;
}

}  // namespace

MemoryReserve::MemoryReserve(std::size_t bytes) {
  if (bytes == 0) return;
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);

  // All are taken before a thread is started, so that they lie together and merge when freed.
  const std::size_t share = bytes / kThreads;
  blocks_.resize(kThreads);
  for (auto& block : blocks_) block.reset(new char[share]);
  for (const auto& block : blocks_) {
    touching_.push_back(std::async(std::launch::async, Touch, block.get(), share));
  }
}

void MemoryReserve::Release() {
  if (blocks_.empty()) return;
  touching_.clear();
  blocks_.clear();
  ceiling_ = OwnBytes() + kSlackBytes;
}

void MemoryReserve::TrimIfOutgrown() const {
  if (ceiling_ > 0 && OwnBytes() > ceiling_) malloc_trim(0);
}

}  // namespace engine
