#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/random.h"

namespace pellora {

/// 32 hexadecimal digits of the application's chance.
inline std::string RandomId() {
  const auto high = engine::NextSeed();
  return fmt::format("{:016x}{:016x}", high, engine::NextSeed());
}

}  // namespace pellora
