/*
 * Converts between pixels, with y down from the top left, and canvas units, with y up from the
 * centre, through one common scale.
 */
#include "engine/scene/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Canvas::PixelsPerUnit() const {
  const float byWidth = screenSize.x / referenceResolution.x;
  const float byHeight = screenSize.y / referenceResolution.y;
  if (!matchWidthOrHeight) return std::min(byWidth, byHeight);
  // A geometric blend: factors of 2 and 0.5 matched at 0.5 give 1, not the average of 1.25.
  return std::pow(byWidth, 1 - *matchWidthOrHeight) * std::pow(byHeight, *matchWidthOrHeight);
}

Rect Canvas::SafeArea() const {
  return {FromScreen({unsafeMargins.left, screenSize.y - unsafeMargins.bottom}),
          FromScreen({screenSize.x - unsafeMargins.right, unsafeMargins.top})};
}

Vec2 Canvas::FromScreen(Vec2 pixel) const {
  return (pixel - screenSize / 2) * Vec2{1, -1} / PixelsPerUnit();
}

Vec2 Canvas::ToScreen(Vec2 point) const {
  return point * Vec2{1, -1} * PixelsPerUnit() + screenSize / 2;
}

}  // namespace engine
