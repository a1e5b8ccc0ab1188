#pragma once

#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "platform/engine_names.h"

namespace pellora {

/// The landscape behind the home page, with its clouds, birds and windmill in motion.
class HomeScenery : public Component {
 private:
  void Build() override;
  void LateUpdate() override;

  Handle<Image> background_;
  Handle<Rig> life_;
};

}  // namespace pellora
