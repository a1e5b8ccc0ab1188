#pragma once

#include "engine/ui/image.h"
#include "platform/engine_names.h"

namespace pellora {

/// Gives way to any such panel that stands in front of it, so that one title and one set of buttons
/// can be read at a time, and the screen is dimmed only once. Its object fades as the other panel
/// grows, and the foremost backdrop stands in for all, as dark as the darkest.
class StackedPanel : public Component {
 public:
  /// Owns the opacity of its object, and the alpha of `backdrop` from its creation hook on.
  explicit StackedPanel(Image& backdrop) : backdrop_(backdrop) {}

 private:
  void Awake() override { backdropAlpha_ = backdrop_->color.a; }
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  Handle<Image> backdrop_;
  float backdropAlpha_ = 0;
};

}  // namespace pellora
