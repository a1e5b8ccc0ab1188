#pragma once

#include "engine/input/handlers.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_screen/game_over_type.h"
#include "platform/engine_names.h"

namespace pellora {

/// The looks of a lost level, without any rules: a dimmed screen with a banner and a picture, which
/// fades away under a finger so that the board can be seen. Its object fills the screen.
///
/// A dialog derives from it, and adds its buttons to `bg` after this class's `Build`.
class GameOverPanel : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { FadeTo(0); }
  void OnPointerUp(const PointerEvent&) override { FadeTo(1); }

 protected:
  /// How long the fades take, and with them the entry of the buttons.
  static constexpr float kFadeSeconds = 0.3f;

  /// Builds the panel as for a full holder.
  void Build() override;

  void SetReason(GameOverType type);

  /// Activates the panel, fades it in and drops the banner.
  void Appear();

  /// Fills the screen, and holds everything but the backdrop.
  Handle<Object> bg;

  /// Says what playing on gives.
  Handle<Text> offer;

 private:
  void FadeTo(float opacity);

  Handle<Object> outOf;
  Handle<Text> reason;
  Handle<Image> picture;
  float outOfY = 0;
  Tween fade_;
  Tween drop_;
};

}  // namespace pellora
