#pragma once

#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

/// A tag with the time that is left of the win streak's period. It gives its object its size.
class StreakClock : public Component {
 private:
  void Build() override;
  void OnEnable() override { Update(); }
  void Update() override;

  Handle<Text> clock;
};

}  // namespace pellora
