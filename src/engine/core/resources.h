#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The folder of built assets. Paths into it are often made from outside text, so one that would
/// leave the folder names nothing. A copy may be used on any thread.
class ResourceFolder {
 public:
  /// The folder `assets` beside the running program.
  ResourceFolder();
  explicit ResourceFolder(std::string root) : root_(std::move(root)) {}

  /// Where the resource `path` lies on disk; nothing when there is no such file.
  std::optional<std::string> Locate(std::string_view path) const;

  /// The whole of the resource `path`, such as "models/Economy.json".
  std::optional<std::string> ReadText(std::string_view path) const;

  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};

/// The application's resources.
const ResourceFolder& Resources();

}  // namespace engine
