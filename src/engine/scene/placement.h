#pragma once

#include "engine/core/geometry.h"

namespace engine {

/// The two points of the parent's rectangle that an object hangs from, (0, 0) being its bottom left
/// and (1, 1) its top right. Where they differ, the object stretches with its parent.
struct Anchors {
  Vec2 min;
  Vec2 max;
};

namespace anchor {
inline constexpr Anchors kCentre{{0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchors kTop{{0.5f, 1}, {0.5f, 1}};
inline constexpr Anchors kBottom{{0.5f, 0}, {0.5f, 0}};
inline constexpr Anchors kLeft{{0, 0.5f}, {0, 0.5f}};
inline constexpr Anchors kRight{{1, 0.5f}, {1, 0.5f}};
inline constexpr Anchors kTopLeft{{0, 1}, {0, 1}};
inline constexpr Anchors kTopRight{{1, 1}, {1, 1}};
inline constexpr Anchors kBottomLeft{{0, 0}, {0, 0}};
inline constexpr Anchors kBottomRight{{1, 0}, {1, 0}};
inline constexpr Anchors kAlongTop{{0, 1}, {1, 1}};
inline constexpr Anchors kAlongBottom{{0, 0}, {1, 0}};
inline constexpr Anchors kAcross{{0, 0.5f}, {1, 0.5f}};
inline constexpr Anchors kFill{{0, 0}, {1, 1}};
}  // namespace anchor

/// Where a new object stands in its parent.
struct Placement {
  Vec2 at;    ///< From the anchors to the pivot.
  Vec2 size;  ///< On top of the distance between the anchors.
  Anchors anchor = anchor::kCentre;
  Vec2 pivot{0.5f, 0.5f};
};

/// Fills the parent, less `margins`.
constexpr Placement Stretched(Insets margins = {}) {
  return {.at = {(margins.left - margins.right) / 2, (margins.bottom - margins.top) / 2},
          .size = {-margins.left - margins.right, -margins.top - margins.bottom},
          .anchor = anchor::kFill};
}

/// An object as it stands on the canvas.
struct Placed {
  Affine transform;   ///< From the object's own space to the canvas.
  Rect rect;          ///< In the object's own space, whose origin is its pivot.
  float opacity = 1;  ///< Its own and that of everything above it.

  Color Faded(Color color) const { return color.WithAlpha(color.a * opacity); }
  Rect Bounds() const { return transform.Bounds(rect); }
};

}  // namespace engine
