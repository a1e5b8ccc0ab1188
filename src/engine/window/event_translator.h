#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input/input_event.h"

namespace engine {

/// Turns SDL's events into the engine's, in which a finger is a pointer like the mouse.
class EventTranslator {
 public:
  /// The size of the window as drawn, and as the system counts it; they differ on a dense display.
  struct WindowSize {
    Vec2 pixels;
    Vec2 points;
  };

  /// Nothing for an event that the engine has no use for.
  std::optional<InputEvent> Translate(const SDL_Event& event, const WindowSize& size);

 private:
  std::optional<InputEvent> FromMouse(const SDL_Event& event, const WindowSize& size);
  std::optional<InputEvent> FromFinger(const SDL_TouchFingerEvent& touch, Vec2 pixels);

  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  int lastFinger_ = 0;
  Vec2 mouse_;
};

}  // namespace engine
