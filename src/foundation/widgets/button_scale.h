#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "platform/engine_names.h"

namespace pellora {

/// Makes a button swell while it is pressed.
class ButtonScale : public Component, public PressHandler {
 public:
  /// The scale to come back to: the one at the first press, unless set beforehand. Set it for a
  /// button that can be pressed while it is still growing in.
  std::optional<Vec2> startScale;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void Start() override { button = object().Get<Button>(); }

 private:
  void ScaleTo(Vec2 scale);

  Handle<Button> button;
  bool touchDown = false;
  Tween scaling_;
};

}  // namespace pellora
