#pragma once

#include "engine/rig/rig.h"
#include "platform/engine_names.h"

namespace pellora {

/// The frog of the ladder. Its object's position is where it sits.
class FrogObject : public Component {
 public:
  Handle<Rig> skeleton;

  /// Becomes a child of `seat`, so as to scroll with it.
  void SitOn(Object& seat) {
    object().SetParent(seat);
    object().SetWorldPosition(seat.WorldPosition());
  }

 private:
  void Build() override { skeleton = object().Add<Rig>("rigs/frog"); }
};

}  // namespace pellora
