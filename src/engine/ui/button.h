#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace engine {

/// Turns clicks on its object's graphics, or those under it, into an event.
class Button : public Component, public ClickHandler {
 public:
  Event<> onClick;

  bool interactable = true;

  /// The second half of a double tap is dropped, so that nothing starts, pays or grants twice.
  /// Buttons that a player drums on, such as the arrows of a calendar, switch this on.
  bool allowsDoubleTaps = false;

  void OnPointerClick(const PointerEvent& event) override {
    if (interactable && (allowsDoubleTaps || !event.repeated)) onClick.Raise();
  }
};

}  // namespace engine
