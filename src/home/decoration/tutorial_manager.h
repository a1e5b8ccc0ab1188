#pragma once

#include "engine/ui/image.h"
#include "platform/engine_names.h"

namespace pellora {

/// The tapping hand that invites the player to paint. It is seen only on the decoration page.
class TutorialManager : public Component {
 public:
  float maxTimerPaintTut = 0.45f;

  /// Points the finger at a world position.
  void ShowPaintTutorial(Vec2 pos);
  void Hide() { SetActive(false); }

 private:
  void Build() override;
  void OnEnable() override { isPaintTut = true; }
  void OnDisable() override { isPaintTut = false; }
  void LateUpdate() override;

  Handle<Image> paintTut;
  Sprite hand1;
  Sprite hand2;
  bool isPaintTut = false;
  float timerPaintTut = 0;
};

}  // namespace pellora
