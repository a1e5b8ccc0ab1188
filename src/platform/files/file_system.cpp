/*
 * Wraps the POSIX file calls so that each failure becomes a `FileError` and a file changes whole
 * or not at all. The calls made through `Run` can be made to fail by `Fault`, are repeated when a
 * signal interrupts them, and otherwise throw. A descriptor object owns each open file, so an
 * exception on the way still closes it. Replacing writes a draft beside the target and renames it
 * over the target as the last step.
 */
#include "platform/files/file_system.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace pellora {
namespace {

constexpr mode_t kOwnerOnly = 0600;

/// Far more than the game ever writes. Stops a stray file from exhausting memory.
constexpr std::size_t kLargestFile = 64 << 20;

// Only ENOENT counts as absent. A folder that may not be searched, or a dangling link, counts as
// present, so `Read` reports an error instead of an empty result.
bool IsAbsent(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// Keeps the slash, so that "/a" gives "/" and not an empty path; "a" gives ".".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

}  // namespace

template <class Call>
long FileSystem::Run(Operation operation, const std::string& path, const Call& call) {
  // Indexed by `Operation`, so the order must match the enum.
  constexpr const char* kVerbs[] = {"open", "read", "write", "sync", "close", "rename"};
  int error = Fault(operation, path);
  while (error == 0) {
    const long result = call();
    if (result >= 0) return result;
    // A close is not repeated: the descriptor may be released already, and its number may belong
    // to another thread's file.
    if (errno != EINTR || operation == Operation::Close) error = errno;
  }
  throw FileError(fmt::format("cannot {} {}: {}", kVerbs[static_cast<int>(operation)], path,
                              std::generic_category().message(error)));
}

class FileSystem::Descriptor {
 public:
  Descriptor(FileSystem& system, std::string path, int flags)
      : system_(system), path_(std::move(path)) {
    number_ = static_cast<int>(system_.Run(Operation::Open, path_, [&] {
      return open(path_.c_str(), flags | O_CLOEXEC, kOwnerOnly);
    }));
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  std::string ReadAll() {
    std::string content;
    char block[16384];
    while (const long count = system_.Run(Operation::Read, path_,
                                          [&] { return read(number_, block, sizeof block); })) {
      content.append(block, count);
      // Checked after each block, so memory use exceeds the limit by one block at most.
      if (content.size() > kLargestFile) {
        throw FileError(fmt::format("cannot read {}: it is too large", path_));
      }
    }
    return content;
  }

  void WriteAll(std::string_view content) {
    while (!content.empty()) {
      // A write may take only a part: if 4 of 10 bytes were taken, the loop goes on with the other
      // 6.
      content.remove_prefix(system_.Run(
          Operation::Write, path_, [&] { return write(number_, content.data(), content.size()); }));
    }
  }

  void Sync() {
    system_.Run(Operation::Sync, path_, [&] { return fsync(number_); });
  }

  /// Some file systems report a failed write only here.
  void Close() {
    // The number is given up before the call, so the destructor cannot close it a second time,
    // even if this throws.
    system_.Run(Operation::Close, path_, [&] { return close(std::exchange(number_, -1)); });
  }

 private:
  FileSystem& system_;
  std::string path_;
  int number_ = -1;
};

FileSystem& FileSystem::Real() {
  static FileSystem real;
  return real;
}

std::optional<std::string> FileSystem::Read(const std::string& path) {
  if (IsAbsent(path)) return std::nullopt;
  // Without O_NONBLOCK, opening a named pipe that has no writer would hang.
  return Descriptor(*this, path, O_RDONLY | O_NONBLOCK).ReadAll();
}

void FileSystem::Replace(const std::string& path, std::string_view content, Survive survive) {
  const std::string draft = path + ".new";
  // A draft left by a process that ended midway would make O_EXCL fail.
  unlink(draft.c_str());
  try {
    Descriptor file(*this, draft, O_WRONLY | O_CREAT | O_EXCL);
    file.WriteAll(content);
    // Must precede the rename, or a power cut could leave the final name on content that never
    // reached the disk.
    if (survive == Survive::PowerCut) file.Sync();
    file.Close();
    Rename(draft, path);
  } catch (const FileError&) {
    unlink(draft.c_str());
    throw;
  }
  // The rename is a change to the folder, which needs a sync of its own to last.
  if (survive == Survive::PowerCut) Descriptor(*this, FolderOf(path), O_RDONLY).Sync();
}

std::string FileSystem::SetAside(const std::string& path) {
  constexpr int kMostCopies = 10000;
  for (int number = 1; number <= kMostCopies; ++number) {
    const std::string name = fmt::format("{}.damaged-{}", path, number);
    if (!IsAbsent(name)) continue;
    Rename(path, name);
    return name;
  }
  throw FileError(fmt::format("cannot find a free name beside {}", path));
}

void FileSystem::Rename(const std::string& from, const std::string& to) {
  Run(Operation::Rename, from, [&] { return std::rename(from.c_str(), to.c_str()); });
}

}  // namespace pellora
