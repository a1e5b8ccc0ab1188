#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Draws a sprite in its object's rectangle, nine-sliced when the sprite has a border.
class Image : public Graphic {
 public:
  /// How a sprite of another shape than the rectangle is fitted to it.
  enum class Fit {
    Stretch,
    PreserveAspect,  ///< All of it is seen.
    Cover,           ///< It fills the rectangle and is cropped to it.
  };

  /// The edge that a partly filled image grows from.
  enum class FillOrigin { Left, Right, Bottom, Top };

  explicit Image(Sprite shown = {}, Color tint = kWhite) : sprite(std::move(shown)) {
    color = tint;
  }

  Sprite sprite;
  Fit fit = Fit::Stretch;
  Blend blend = Blend::Normal;

  float fillAmount = 1;
  FillOrigin fillOrigin = FillOrigin::Left;

  /// Touches on pixels less opaque than this pass through.
  float alphaHitTestMinimumThreshold = 0;

  /// Shows the sprite in alternating solid and faint bands, as a mask does.
  bool striped = false;

  /// Gives the object the sprite's own size.
  void SetNativeSize();

  void Draw(DrawList& list, const Placed& placed) override;
  bool HitTest(Vec2 point, const Rect& rect) const override;

 private:
  /// Where the whole sprite lies, given the object's rectangle.
  Rect SpriteRect(const Rect& rect) const;
  Rect FilledPart(Rect rect) const;
  void DrawWindow(DrawList& list, const Placed& placed, const Rect& window, Color tint) const;
};

}  // namespace engine
