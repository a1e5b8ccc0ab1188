#pragma once

#include <string>

namespace pellora {

/// A yes or no that lasts from launch to launch: whether a file exists. When the disk refuses a
/// change, that is logged and the change holds for this run.
class MarkerFile {
 public:
  explicit MarkerFile(std::string path);

  bool IsSet() const { return set_; }
  void Set(bool set);

 private:
  std::string path_;
  bool set_;
};

}  // namespace pellora
