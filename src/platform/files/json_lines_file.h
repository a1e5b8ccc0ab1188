#pragma once

#include <cstdint>
#include <string>

#include "engine/core/json.h"
#include "platform/engine_names.h"

namespace pellora {

/// A log of one JSON object per line. When it is full it becomes "<path>.1", in place of the one
/// before, and starts again. A line that cannot be written is lost, with one warning.
class JsonLinesFile {
 public:
  static constexpr std::int64_t kUsualSize = 1 << 20;

  explicit JsonLinesFile(std::string path, std::int64_t largestSize = kUsualSize)
      : path_(std::move(path)), largestSize_(largestSize) {}

  /// Adds an object with the "time", and the members that `fill` adds to it.
  void Append(const std::function<void(Json&)>& fill) const;

 private:
  std::string path_;
  std::int64_t largestSize_;
};

}  // namespace pellora
