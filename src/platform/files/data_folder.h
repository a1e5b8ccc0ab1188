#pragma once

#include <string>
#include <string_view>

namespace pellora {

/// The folder in which everything is stored, held by one running game at a time.
class DataFolder {
 public:
  /// Makes the folder if need be and claims it. Throws `FileError`, with a line for the user, when
  /// it cannot be used or another game has it.
  explicit DataFolder(std::string path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
  int lock_ = -1;
};

/// Makes the folder `path`, for its owner alone, and those that lead to it. Throws `FileError`.
void MakePrivateFolder(const std::string& path);

}  // namespace pellora
