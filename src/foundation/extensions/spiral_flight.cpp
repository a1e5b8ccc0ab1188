/*
 * Moves an object in polar terms around the target: at progress 0.5 it has half its starting
 * distance left and its bearing is halfway to `axis`.
 */
#include "foundation/extensions/spiral_flight.h"

#include "foundation/extensions/random_extensions.h"

namespace pellora::VelkinExtension {

Tween DoCurve(ObjectRef transform, Vec2 target, float axis, float duration) {
  const Vec2 offset = transform->WorldPosition() - target;
  const float radius = offset.Length();
  const float bearing = RandomExtensions::AngleDeg(offset);
  return tween::Number(*transform, 0, 1, duration, [=](float progress) {
    // Without a distance there is no bearing to turn.
    if (radius <= 0) return;
    const Vec2 outward{(1 - progress) * radius, 0};
    transform->SetWorldPosition(target + outward.Rotated(Lerp(bearing, axis, progress)));
  });
}

}  // namespace pellora::VelkinExtension
