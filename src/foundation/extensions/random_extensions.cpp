#include "foundation/extensions/random_extensions.h"

#include <cmath>

namespace pellora::RandomExtensions {

float AngleDeg(Vec2 v) {
  constexpr float kFullTurn = 360;
  float degrees = std::atan2(v.y, v.x) * kDegreesPerRadian;
  if (degrees < 0) degrees += kFullTurn;
  return degrees < kFullTurn ? degrees : 0;  // A tiny negative angle rounds up to a full turn.
}

}  // namespace pellora::RandomExtensions
