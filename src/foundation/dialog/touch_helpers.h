#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "platform/engine_names.h"

namespace pellora {

/// Keeps the touches on its object from rising any further.
class TouchNothing : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerUp(const PointerEvent&) override {}
};

/// Sits on a dialog's backdrop and reports the touches that miss the panel.
class TouchOutsideDialog : public Component, public PressHandler {
 public:
  Event<> OnTouchOutside;

  void OnPointerDown(const PointerEvent&) override {}

  void OnPointerUp(const PointerEvent& event) override {
    // A double tap on the button that opens a dialog must not close it again.
    if (!event.repeated && !event.cancelled && IsActiveAndEnabled()) OnTouchOutside.Raise();
  }
};

}  // namespace pellora
