/*
 * Swells a button on press and brings it back on release, by one tween at a time.
 */
#include "foundation/widgets/button_scale.h"

namespace pellora {
namespace {

constexpr float kPressedScale = 1.2f;
constexpr float kSeconds = 0.3f;

}  // namespace

void ButtonScale::OnPointerDown(const PointerEvent&) {
  if (button && !button->interactable) return;
  touchDown = true;
  // Kept from the first press on, since a later one may come while the button is still swollen.
  if (!startScale) startScale = object().scale;
  ScaleTo(*startScale * kPressedScale);
}

void ButtonScale::OnPointerUp(const PointerEvent&) {
  if (touchDown) ScaleTo(*startScale);
}

void ButtonScale::ScaleTo(Vec2 scale) {
  scaling_.Kill();
  scaling_ = tween::Scale(*this, scale, kSeconds);
}

}  // namespace pellora
