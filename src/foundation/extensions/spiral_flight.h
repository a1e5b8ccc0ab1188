#pragma once

#include "engine/tween/tween.h"
#include "platform/engine_names.h"

namespace pellora::VelkinExtension {

/// Spirals the object onto the world point `target`: while it closes in, its bearing from the
/// target turns to `axis` degrees, by the plain difference rather than the shorter way.
Tween DoCurve(ObjectRef transform, Vec2 target, float axis, float duration);

}  // namespace pellora::VelkinExtension
