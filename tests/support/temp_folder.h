#pragma once

#include <string>
#include <string_view>

namespace support {

/// A new, empty folder that is removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }

  /// Writes the file `name`, making any folders on the way.
  void Write(std::string_view name, std::string_view content) const;

  /// The content of the file `name`; empty when there is none.
  std::string Read(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace support
