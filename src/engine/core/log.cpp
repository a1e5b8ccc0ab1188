/*
 * Keeps one process-wide journal behind a mutex: recent entries, a count per level and the texts
 * already written once. Both ways of writing turn debug text away before locking while no reader
 * is counted, then share one step that prints, counts and stores. Queries return copies, so no
 * reference into the journal outlives the lock.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <unordered_set>

namespace engine::log {
namespace {

constexpr std::size_t kHistoryLength = 300;
// Indexed by the numeric value of `Level`, so the order must match the enum.
constexpr std::array kLevelNames = {"debug", "info", "warning", "error"};

struct Journal {
  std::deque<Entry> history;
  std::unordered_set<std::string> writtenOnce;
  std::array<std::int64_t, kLevelNames.size()> counts{};
};

std::mutex mutex;
Journal journal;
std::atomic<int> debugReaders = 0;

// The caller must already hold `mutex`; it is not recursive, so nothing here may call `Write`.
void Append(Level level, std::string text) {
  const auto index = static_cast<std::size_t>(level);
  if (level != Level::Debug) std::fprintf(stderr, "[%s] %s\n", kLevelNames[index], text.c_str());
  ++journal.counts[index];
  auto& history = journal.history;
  if (history.size() == kHistoryLength) {
    // A full history gives up its oldest debug entry wherever that stands, and its front entry
    // only if it holds no debug.
    const auto debug = std::ranges::find(history, Level::Debug, &Entry::level);
    history.erase(debug != history.end() ? debug : history.begin());
  }
  history.push_back({level, std::move(text)});
}

}  // namespace

DebugReader::DebugReader() { ++debugReaders; }

DebugReader::~DebugReader() { --debugReaders; }

bool DebugIsRead() { return debugReaders.load(std::memory_order_relaxed) > 0; }

void Write(Level level, std::string text) {
  if (level == Level::Debug && !DebugIsRead()) return;
  const std::lock_guard lock(mutex);
  Append(level, std::move(text));
}

void WriteOnce(Level level, std::string text) {
  if (level == Level::Debug && !DebugIsRead()) return;
  const std::lock_guard lock(mutex);
  // The set looks at the text alone, so the same words at another level count as written.
  if (journal.writtenOnce.insert(text).second) Append(level, std::move(text));
}

std::vector<Entry> History() {
  const std::lock_guard lock(mutex);
  return {journal.history.begin(), journal.history.end()};
}

std::int64_t Count(Level level) {
  const std::lock_guard lock(mutex);
  return journal.counts[static_cast<std::size_t>(level)];
}

void Reset() {
  const std::lock_guard lock(mutex);
  // `debugReaders` stays outside the journal, so readers that still live remain counted after
  // this.
  journal = {};
}

}  // namespace engine::log
