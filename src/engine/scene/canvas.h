#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace engine {

/// Scales the canvas to the screen.
struct Canvas {
  Vec2 referenceResolution{720, 1280};

  /// 0 keeps the reference width and 1 the reference height. Left empty, whichever of the two keeps
  /// the whole reference rectangle in view.
  std::optional<float> matchWidthOrHeight;

  Vec2 screenSize{720, 1280};  ///< In pixels.
  Insets unsafeMargins;        ///< Pixels at the screen's edges that the system may cover.

  float PixelsPerUnit() const;
  Vec2 Size() const { return screenSize / PixelsPerUnit(); }

  /// The part of the canvas that nothing covers.
  Rect SafeArea() const;

  /// Converts between the canvas and pixels from the top left.
  Vec2 FromScreen(Vec2 pixel) const;
  Vec2 ToScreen(Vec2 point) const;
};

}  // namespace engine
