#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace engine {

/// One thing that the player or the system did, from the window or from the driver.
struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    TextInput,
    Resized,
    FocusGained,
    FocusLost,
    Hidden,
    Shown,
    Quit,
  };

  Kind kind;
  Vec2 point;        ///< The pointer in pixels from the top left; for `Resized`, the new size.
  int pointer = 0;   ///< 0 is the mouse; each finger on the screen has a number of its own.
  Vec2 wheel;        ///< In notches; y is positive away from the player.
  std::string text;  ///< What was typed, or a key's name: "R", "Return", "Backspace", "F12".
};

}  // namespace engine
