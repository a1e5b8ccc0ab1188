#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/gfx/sprite.h"

namespace engine {

enum class Blend { Normal, Additive };

/// One frame's drawing, gathered back to front in canvas units (y up, origin at the centre of the
/// screen) and batched by texture.
class DrawList {
 public:
  /// Starts a frame of a canvas of `canvasSize`, shown at `pixelsPerUnit`.
  void Begin(Vec2 canvasSize, float pixelsPerUnit);

  /// Draws the whole sprite over `rect`, placed by `transform`.
  void AddSprite(const Sprite& sprite, const Affine& transform, const Rect& rect, Color color,
                 Blend blend = Blend::Normal);

  /// Draws `part` of the sprite, where (0, 0) is its bottom left and (1, 1) its top right.
  void AddSpritePart(const Sprite& sprite, const Rect& part, const Affine& transform,
                     const Rect& rect, Color color, Blend blend = Blend::Normal);

  struct Corner {
    Vec2 position;
    Vec2 spritePoint;  ///< As the points of `part` above.
    Color color;
  };

  /// Draws any four-cornered piece of the sprite; the corners go around it.
  void AddQuad(const Sprite& sprite, const std::array<Corner, 4>& corners,
               Blend blend = Blend::Normal);

  /// Until the matching `PopClip`, nothing is drawn outside `rect` and the clips around it.
  void PushClip(const Rect& rect);
  void PopClip();

  /// The part of the canvas that can be drawn on now.
  const Rect& Clip() const;
};

}  // namespace engine
