#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <vector>

/// The engine's log: written to standard error and kept for the debug console. Any thread.
namespace engine::log {

/// `Error` means a fault in the game or its shipped content, and fails a flow test. Trouble that
/// comes from outside and is coped with (a bad remote value, a lost connection) is a `Warning`.
/// `Debug` is kept for the console alone, and is the first to give way when the history is full,
/// so that a flood of it never pushes out anything more telling.
enum class Level { Debug, Info, Warning, Error };

/// While one lives, `Debug` entries are kept. The console holds one, and so may a test that reads
/// them; with none, they are dropped before they are formatted or take the log's lock.
class DebugReader {
 public:
  DebugReader();
  ~DebugReader();
  DebugReader(const DebugReader&) = delete;
  DebugReader& operator=(const DebugReader&) = delete;
};

/// Whether a `DebugReader` lives: one atomic load, with no lock. Any thread. Ask it before working
/// out a costly detail for `Debug`.
bool DebugIsRead();

struct Entry {
  Level level;
  std::string text;
};

/// Drops a `Debug` entry while nothing reads them.
void Write(Level level, std::string text);

/// Writes `text` unless that same text was written this way since the last `Reset`.
void WriteOnce(Level level, std::string text);

/// The newest few hundred entries, oldest first.
std::vector<Entry> History();

/// How many entries of `level` were written since the last `Reset`.
std::int64_t Count(Level level);

/// Forgets the history, the counts and what was written once.
void Reset();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  if (DebugIsRead()) Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void ErrorOnce(fmt::format_string<Args...> format, Args&&... args) {
  WriteOnce(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
