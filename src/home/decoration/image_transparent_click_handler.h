#pragma once

#include "home/decoration/building_item_control.h"

namespace pellora {

/// Has a tap on a solid pixel of an item count as one on its button, and lets the others through.
class ImageTransparentClickHandler : public Component, public ClickHandler {
 public:
  /// Above that of the shadows and the lamplight that are part of the sprites.
  float alphaHitTestMinimumThreshold = 0.8f;

  void OnPointerClick(const PointerEvent& event) override {
    if (itemControl && !event.repeated) itemControl->OnBtnUpgradeClick();
  }

 private:
  void Awake() override {
    image = object().Get<Image>();
    itemControl = object().Get<BuildingItemControl>();
  }
  void Start() override { image->alphaHitTestMinimumThreshold = alphaHitTestMinimumThreshold; }

  Handle<Image> image;
  Handle<BuildingItemControl> itemControl;
};

}  // namespace pellora
