#pragma once

#include "engine/window/window.h"
#include "platform/engine_names.h"

namespace pellora {

/// The window in which the game is played, and measured.
inline WindowOptions GameWindowOptions(std::optional<Vec2> size, bool offscreen = false) {
  return {.title = "Pellora",
          .size = size,
          .icon = "logo/app_icon",
          .offscreen = offscreen,
          .reservedBytes = 88 << 20,
          .pageStoreSize = {4080, 3800},
          .textureBudgetBytes = 9 << 20};
}

}  // namespace pellora
