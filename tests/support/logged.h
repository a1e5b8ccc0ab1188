#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace support {

/// How many entries of the log's history hold `text`.
inline int TimesLogged(std::string_view text) {
  int count = 0;
  for (const auto& entry : engine::log::History()) {
    if (entry.text.find(text) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace support
