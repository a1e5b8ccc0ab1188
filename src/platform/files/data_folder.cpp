/*
 * Creates the data folder and claims it with a lock on the folder itself, which is held through an
 * open descriptor until the object is destroyed.
 */
#include "platform/files/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/files/file_system.h"

namespace pellora {
namespace {

constexpr mode_t kOwnerOnly = 0700;

[[noreturn]] void ThrowUnusable(const std::string& path, int error) {
  throw FileError(
      fmt::format("cannot use the folder {}: {}", path, std::generic_category().message(error)));
}

}  // namespace

void MakePrivateFolder(const std::string& path) {
  std::size_t end = 0;
  do {
    // Searching from the second character skips a leading slash. For "/a/b" this makes "/a", then
    // "/a/b", where the end is npos and substr takes the whole path.
    end = path.find('/', end + 1);
    if (mkdir(path.substr(0, end).c_str(), kOwnerOnly) != 0 && errno != EEXIST) {
      ThrowUnusable(path, errno);
    }
  } while (end != std::string::npos);
}

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  MakePrivateFolder(path_);
  if (access(path_.c_str(), R_OK | W_OK) != 0) ThrowUnusable(path_, errno);

  // The system drops the lock with the process, so a crash leaves nothing stale behind.
  lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) ThrowUnusable(path_, errno);
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    // Kept because close can overwrite errno.
    const int error = errno;
    close(lock_);
    // Only EWOULDBLOCK means that someone else holds the lock.
    if (error != EWOULDBLOCK) ThrowUnusable(path_, error);
    throw FileError(fmt::format("another Pellora is already running on the folder {}", path_));
  }
}

DataFolder::~DataFolder() { close(lock_); }

}  // namespace pellora
