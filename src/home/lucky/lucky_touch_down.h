#pragma once

#include "engine/input/handlers.h"
#include "home/lucky/lucky_win_group.h"

namespace pellora {

/// A press on its object puts away the contents of a purchase step.
class LuckyTouchDown : public Component, public PressHandler {
 public:
  explicit LuckyTouchDown(LuckyWinGroup& group) : luckyGroup(group) {}

  void OnPointerDown(const PointerEvent& event) override {
    // A double tap on the button that shows them must not put them away again.
    if (!event.repeated) luckyGroup->HideDetail();
  }
  void OnPointerUp(const PointerEvent&) override {}

 private:
  Handle<LuckyWinGroup> luckyGroup;
};

}  // namespace pellora
