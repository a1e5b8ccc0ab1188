#pragma once

#include "engine/core/geometry.h"

namespace engine {

enum class Font { Title, Body };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  Font font = Font::Title;
  float size = 32;  ///< In canvas units.
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;

  /// Makes the letters smaller until they fit the rectangle. What does not fit even at `minSize`
  /// ends in an ellipsis. Without this, a text runs over the edges.
  bool shrinkToFit = false;
  float minSize = 14;
  float lineSpacing = 1;  ///< Times the natural distance between lines.

  bool operator==(const TextStyle&) const = default;
};

/// A rounded border around each letter.
struct Outline {
  Color color = kBlack;
  float width = 3;
};

/// A copy of the letters and their outline, behind them.
struct Shadow {
  Color color = kBlack.WithAlpha(0.35f);
  Vec2 offset{0, -3};
};

}  // namespace engine
