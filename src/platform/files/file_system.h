#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pellora {

/// A file operation that failed. The message names the operation, the file and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The operations with which the game keeps its files. All throw `FileError`, may be used on any
/// thread, and make files that only their owner can read.
class FileSystem {
 public:
  /// What a replaced file must survive.
  enum class Survive {
    Crash,     ///< The end of the process. Does not wait for the disk.
    PowerCut,  ///< The end of the machine. Waits for the disk, so keep it out of the frame loop.
  };

  virtual ~FileSystem() = default;

  static FileSystem& Real();

  /// The whole file; nothing when there is none.
  std::optional<std::string> Read(const std::string& path);

  /// Gives `path` its new content in one step, or leaves it as it was.
  void Replace(const std::string& path, std::string_view content, Survive survive);

  /// Renames the file to "<path>.damaged-<n>" with the first free n, and returns that name.
  std::string SetAside(const std::string& path);

 protected:
  enum class Operation { Open, Read, Write, Sync, Close, Rename };

  /// Asked before each system call. Tests answer with an `errno` value to make it fail.
  virtual int Fault(Operation /*operation*/, const std::string& /*path*/) { return 0; }

 private:
  class Descriptor;

  template <class Call>
  long Run(Operation operation, const std::string& path, const Call& call);
  void Rename(const std::string& from, const std::string& to);
};

}  // namespace pellora
