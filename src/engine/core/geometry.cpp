/*
 * Works out lengths, overlaps and affine maps for the scene's geometry.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::Length() const { return std::hypot(x, y); }

Vec2 Vec2::Rotated(float degrees) const { return Affine::From({}, degrees, {1, 1}).Apply(*this); }

Rect Rect::Intersection(const Rect& other) const {
  // Rectangles that do not meet give a max below the min, which `Empty` reports.
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  // Skips the trigonometry, so unturned maps stay exact.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  const float sine = std::sin(degrees * kRadiansPerDegree);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Turned by 90 degrees, a 4 by 2 rectangle gets the width 0 * 4 + 1 * 2 = 2 and the height 4.
  return Rect::Around(Apply(rect.Centre()),
                      {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                       std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

Affine Affine::Inverse() const {
  constexpr float kFlat = 1e-12f;
  const float determinant = Determinant();
  Affine inverse;
  if (std::abs(determinant) > kFlat) {
    inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant;
    inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / determinant;
  }
  // Needs the inverted axes above; for a flat map they are still the unit axes.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace engine
