#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// The home page's button that shows the running streak and the time that is left of its period.
/// The page listens to the `Button` on the same object.
class BtnWinStreak : public Component {
 private:
  void Build() override;
  void Start() override;
  void Update() override;

  Handle<Text> currCompleted;
  Handle<Text> clock;
  Curve curve{{0, 0}, {0.5f, 1}, {1, 0}};
};

}  // namespace pellora
