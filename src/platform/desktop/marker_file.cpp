/*
 * Mirrors a file's existence in memory: the disk is looked at once, and touched again only when
 * the value changes.
 */
#include "platform/desktop/marker_file.h"

#include <unistd.h>

#include <utility>

#include "engine/core/log.h"
#include "platform/files/file_system.h"

namespace pellora {

// The path is declared before the flag, so it is already filled when access reads it.
MarkerFile::MarkerFile(std::string path)
    : path_(std::move(path)), set_(access(path_.c_str(), F_OK) == 0) {}

void MarkerFile::Set(bool set) {
  if (std::exchange(set_, set) == set) return;
  try {
    if (set) {
      FileSystem::Real().Replace(path_, "", FileSystem::Survive::Crash);
    } else if (unlink(path_.c_str()) != 0) {
      throw FileError("cannot remove " + path_);
    }
  } catch (const FileError& error) {
    engine::log::Warning("{}", error.what());
  }
}

}  // namespace pellora
