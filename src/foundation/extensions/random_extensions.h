#pragma once

#include <iterator>
#include <utility>

#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "platform/engine_names.h"

namespace pellora::RandomExtensions {

// Each of these changes `v` in place and returns its new value.
inline Vec2 Add(Vec2& v, Vec2 other) { return v += other; }
inline Vec2 Sub(Vec2& v, Vec2 other) { return v -= other; }
inline Vec2 Set(Vec2& v, Vec2 other) { return v = other; }
inline Vec2 Scl(Vec2& v, float scl) { return v = v * scl; }
inline Vec2 Rotate(Vec2& v, float degree) { return v = v.Rotated(degree); }

/// The direction of `v`, counter-clockwise from +x: from 0 up to but not including 360.
float AngleDeg(Vec2 v);

/// Shuffles a list or an array in place. The same generator state gives the same order on every
/// platform, which `std::shuffle` does not promise.
template <class List>
void Shuffle(Random& rng, List& list) {
  for (int n = static_cast<int>(std::size(list)); n > 1; --n) {
    std::swap(list[n - 1], list[rng.Next(n)]);
  }
}

}  // namespace pellora::RandomExtensions
