/*
 * Draws a laid-out text as sprites from the glyph atlas, back to front: shadow, outline, letters,
 * icons. A text wholly outside the clip is skipped before any glyph is looked up. Glyph boxes are
 * scaled by the layout's font size, so the raster size does not move the letters.
 */
#include "engine/text/text_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/context.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

/// The scale for which letters are made. A text that pops in or swells passes through every scale,
/// and is drawn from the letters that it has at rest.
float SettledScale(const Affine& transform) {
  constexpr float kLargestSwell = 1.35f;
  const float scale = std::max(transform.xAxis.Length(), transform.yAxis.Length());
  // A scale of 0.5 or 1.2 gives 1, while 1.5 gives 2 and 2.1 gives 3.
  return scale <= kLargestSwell ? 1 : std::ceil(scale);
}

}  // namespace

void PaintText(DrawList& list, const TextLayout& layout, const Affine& transform,
               const TextPaint& paint) {
  const float size = layout.fontSize;
  // A margin of one font size on each side, for ink, outlines and shadows that stick out of the
  // bounds.
  const Vec2 overhang{size, size};
  const Rect reach{layout.bounds.min - overhang, layout.bounds.max + overhang};
  if (!transform.Bounds(reach).Overlaps(list.Clip())) return;

  GlyphAtlas& atlas = AppLocal<GlyphAtlas>();
  const int rasterSize =
      GlyphAtlas::RasterSizeFor(size * SettledScale(transform) * list.PixelsPerUnit());
  const auto paintLetters = [&](Color color, float spread, Vec2 offset) {
    if (color.a <= 0) return;
    for (const TextLayout::Letter& letter : layout.letters) {
      const GlyphAtlas::Glyph* const glyph =
          atlas.FindFor(list, paint.font, letter.code, rasterSize, spread / size);
      if (!glyph) continue;
      const auto& [sprite, box] = *glyph;
      const Vec2 pen = letter.pen + offset;
      list.AddSprite(sprite, transform, {pen + box.min * size, pen + box.max * size}, color);
    }
  };

  const float spread = paint.outline ? paint.outline->width : 0;
  // Uses the outline's spread, so the shadow is as wide as the outlined letters.
  if (paint.shadow) paintLetters(paint.shadow->color, spread, paint.shadow->offset);
  if (spread > 0) paintLetters(paint.outline->color, spread, {});
  paintLetters(paint.color, 0, {});
  for (const TextLayout::Icon& icon : layout.icons) {
    // The text's colour does not tint icons, but they fade with its alpha.
    list.AddSprite(icon.sprite, transform, icon.rect, kWhite.WithAlpha(paint.color.a));
  }
}

}  // namespace engine
