#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Keeps its object over the canvas's safe area. The object's parent must fill the canvas.
class SafeAreaFitter : public Component {
 private:
  void Build() override { Fit(); }
  void OnEnable() override { Fit(); }
  void Update() override { Fit(); }

  void Fit();
};

}  // namespace engine
