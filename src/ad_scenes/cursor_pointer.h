#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/cursor.h"
#include "platform/engine_names.h"

namespace pellora {

/// Swaps the drawn pointer while its object is pressed.
class CursorPointer : public Component, public PressHandler {
 public:
  CursorPointer(Sprite pressed, Sprite released)
      : down(std::move(pressed)), up(std::move(released)) {}

  void OnPointerDown(const PointerEvent&) override { SetCursor(down); }
  void OnPointerUp(const PointerEvent&) override { SetCursor(up); }

 private:
  Sprite down;
  Sprite up;
};

}  // namespace pellora
