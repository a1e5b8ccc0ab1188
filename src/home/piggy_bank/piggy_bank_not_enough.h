#pragma once

#include "engine/input/handlers.h"
#include "engine/tween/tween.h"
#include "platform/engine_names.h"

namespace pellora {

/// Answers a press on the piggy bank's buy button, while that is inert, with a hop of the hint.
class PiggyBankNotEnough : public Component, public PressHandler {
 public:
  explicit PiggyBankNotEnough(Object& hintObject) : hint(hintObject) {}

  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Awake() override { pos = hint->LocalPosition(); }

  Handle<Object> hint;
  Vec2 pos;
  Tween hop_;
};

}  // namespace pellora
