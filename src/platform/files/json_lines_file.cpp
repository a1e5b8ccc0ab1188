/*
 * Appends each entry to the log as one line, opening and closing the file every time, so no
 * descriptor is held between calls.
 */
#include "platform/files/json_lines_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace pellora {

void JsonLinesFile::Append(const std::function<void(Json&)>& fill) const {
  const std::string line = json::Print([&](Json& entry) {
                             json::Write(json::AddMember(entry, "time"), WallClock().Now());
                             fill(entry);
                           }) +
                           '\n';
  const auto length = std::ssize(line);

  struct stat status {};
  // A file of 1000 bytes with a limit of 1024 moves aside for a line of 25, but not of 24.
  if (stat(path_.c_str(), &status) == 0 && status.st_size + length > largestSize_) {
    std::rename(path_.c_str(), (path_ + ".1").c_str());
  }
  const int file =
      open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // A single write in append mode puts the line at the current end; a partial write counts as
  // failed.
  const bool written = file >= 0 && write(file, line.data(), line.size()) == length;
  if (file >= 0) close(file);
  if (!written) log::WriteOnce(log::Level::Warning, "Cannot write to " + path_);
}

}  // namespace pellora
