#pragma once

#include "engine/scene/component.h"
#include "platform/engine_names.h"

namespace pellora {

/// Fades its object away while another such panel stands in front of it, in step with that panel's
/// growing and shrinking, so that only one title and one set of buttons can be read at a time. It
/// owns the object's opacity.
class StackedPanel : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};

}  // namespace pellora
