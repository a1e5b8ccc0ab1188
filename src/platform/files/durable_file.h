#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/files/file_system.h"

namespace pellora {

/// A file that is rewritten whole, cheaply enough for the frame loop, and is never lost.
///
/// `Save` replaces the file without waiting for the disk, which is enough to survive the end of
/// the process. A thread follows with a last good copy, "<path>.bak", that is forced to the disk,
/// so a power cut leaves a whole earlier state.
class DurableFile {
 public:
  /// Takes over a file's content, or throws `std::runtime_error` and takes nothing.
  using Reader = std::function<void(const std::string& content)>;

  explicit DurableFile(std::string path, FileSystem& files = FileSystem::Real());
  DurableFile(const DurableFile&) = delete;
  DurableFile& operator=(const DurableFile&) = delete;

  /// Brings the last good copy up to date.
  ~DurableFile();

  static std::string LastGoodPath(const std::string& path) { return path + ".bak"; }

  /// Hands `read` the file or, failing that, the last good copy; false when neither served. One
  /// that cannot be read is logged and kept under another name. Call it before the first `Save`.
  bool Load(const Reader& read);

  /// Hands `read` the last good copy alone. Call it before the first `Save`.
  bool LoadLastGood(const Reader& read);

  /// False, with a line in the log and the old file whole, when the write fails.
  bool Save(std::string content);

 private:
  class Copy;
  class Follower;

  std::unique_ptr<Copy> current_;
  std::unique_ptr<Copy> lastGood_;
  std::unique_ptr<Follower> follower_;
};

}  // namespace pellora
