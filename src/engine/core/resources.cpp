/*
 * Maps a relative path to a regular file under the root and reads it whole, judging the path's
 * text before touching the disk and answering a refusal or a missing file with nothing.
 */
#include "engine/core/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/context.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool StaysInside(std::string_view path) {
  // System calls end a path at a null character, so the file opened would differ from the path
  // checked.
  if (path.find('\0') != std::string_view::npos) return false;
  const fs::path relative(path);
  for (const fs::path& step : relative) {
    // Whole steps are compared: "a..b" passes, but "a/../b" is refused even though it stays
    // inside.
    if (step == "..") return false;
  }
  // Joining an absolute path with `/` would discard the root.
  return relative.is_relative();
}

}  // namespace

ResourceFolder::ResourceFolder()
    : root_(fs::read_symlink("/proc/self/exe").parent_path() / "assets") {}

std::optional<std::string> ResourceFolder::Locate(std::string_view path) const {
  if (!StaysInside(path)) return std::nullopt;
  const fs::path file = fs::path(root_) / path;
  std::error_code ignored;
  if (!fs::is_regular_file(file, ignored)) return std::nullopt;
  return file;
}

std::optional<std::string> ResourceFolder::ReadText(std::string_view path) const {
  const auto file = Locate(path);
  if (!file) return std::nullopt;
  std::ifstream stream(*file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

const ResourceFolder& Resources() { return AppLocal<ResourceFolder>(); }

}  // namespace engine
