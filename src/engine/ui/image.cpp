/*
 * Draws a sprite into its object's rectangle, with fitting, partial fill, stripes and stretchable
 * borders. Draw first works out the visible window, then passes it to DrawWindow whole or in
 * bands. DrawWindow cuts the sprite into slices and emits the part of each that lies in the
 * window. HitTest uses the same fitted rectangle, so touches agree with where the sprite is
 * placed.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr float kStripeHeight = 12;
constexpr float kFaintStripeOpacity = 0.4f;

/// The cuts of a sprite along one axis, in the object's space and in the sprite's.
struct Slices {
  Slices(float from, float to, float spriteLength, float before, float after) {
    // Borders that do not fit shrink together.
    const float squeeze = before + after > to - from ? (to - from) / (before + after) : 1;
    // Borders of 30 and 10 in a width of 20 are halved, and both inner cuts land on 15. The cuts
    // in the sprite keep their full borders, so the border art is scaled, not cropped.
    at = {from, from + before * squeeze, to - after * squeeze, to};
    inSprite = {0, before / spriteLength, 1 - after / spriteLength, 1};
  }

  /// Where `position`, which lies in the slice `index`, falls in the sprite.
  float Map(int index, float position) const {
    // A slice without width would divide by zero here; DrawWindow skips empty cells before it maps
    // them.
    return Lerp(inSprite[index], inSprite[index + 1],
                (position - at[index]) / (at[index + 1] - at[index]));
  }

  std::array<float, 4> at;
  std::array<float, 4> inSprite;
};

}  // namespace

void Image::SetNativeSize() {
  if (sprite) object().SetSize(sprite->size);
}

void Image::Draw(DrawList& list, const Placed& placed) {
  const Color tint = placed.Faded(color);
  if (!sprite || tint.a <= 0 || placed.rect.Empty()) return;

  // A covering sprite reaches beyond the rectangle and is cropped to it first, so the fill amount
  // is measured on the visible part.
  const Rect window = FilledPart(SpriteRect(placed.rect).Intersection(placed.rect));
  if (!striped) return DrawWindow(list, placed, window, tint);

  bool faint = false;
  for (float y = window.min.y; y < window.max.y; y += kStripeHeight, faint = !faint) {
    // The last band is cut at the window's edge: a height of 30 gives 12 full, 12 faint and 6
    // full.
    const Rect band{{window.min.x, y}, {window.max.x, std::min(y + kStripeHeight, window.max.y)}};
    DrawWindow(list, placed, band, faint ? tint.WithAlpha(tint.a * kFaintStripeOpacity) : tint);
  }
}

bool Image::HitTest(Vec2 point, const Rect& rect) const {
  if (!rect.Contains(point)) return false;
  // Without a threshold the whole rectangle counts, including space that a fitted sprite leaves
  // blank.
  if (alphaHitTestMinimumThreshold <= 0) return true;
  // Must precede SpriteRect, which reads the sprite's size, and the divisions by the drawn size.
  if (!sprite || rect.Empty()) return false;
  const Rect drawn = SpriteRect(rect);
  const Vec2 offset = point - drawn.min;
  return drawn.Contains(point) &&
         sprite.AlphaAt({offset.x / drawn.Width(), offset.y / drawn.Height()}) >=
             alphaHitTestMinimumThreshold;
}

Rect Image::SpriteRect(const Rect& rect) const {
  if (fit == Fit::Stretch) return rect;
  const float byWidth = rect.Width() / sprite->size.x;
  const float byHeight = rect.Height() / sprite->size.y;
  // A 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4: covering takes 4 and
  // overflows sideways, fitting inside takes 2 and leaves space above and below.
  const float zoom = fit == Fit::Cover ? std::max(byWidth, byHeight) : std::min(byWidth, byHeight);
  return Rect::Around(rect.Centre(), sprite->size * zoom);
}

Rect Image::FilledPart(Rect rect) const {
  // Only the side away from the origin moves. At 0.25 of a width of 100, Left pulls the right edge
  // in by 75.
  const Vec2 unfilled = rect.Size() * (1 - std::clamp(fillAmount, 0.0f, 1.0f));
  switch (fillOrigin) {
    case FillOrigin::Left:
      return {rect.min, {rect.max.x - unfilled.x, rect.max.y}};
    case FillOrigin::Right:
      return {{rect.min.x + unfilled.x, rect.min.y}, rect.max};
    case FillOrigin::Bottom:
      return {rect.min, {rect.max.x, rect.max.y - unfilled.y}};
    case FillOrigin::Top:
      return {{rect.min.x, rect.min.y + unfilled.y}, rect.max};
  }
  return rect;
}

void Image::DrawWindow(DrawList& list, const Placed& placed, const Rect& window, Color tint) const {
  // Taken from the full rectangle, not from `window`, so a changing fill or a stripe reveals the
  // picture without shifting or squeezing it.
  const Rect whole = SpriteRect(placed.rect);
  const Insets& border = sprite->border;
  const Slices columns(whole.min.x, whole.max.x, sprite->size.x, border.left, border.right);
  const Slices rows(whole.min.y, whole.max.y, sprite->size.y, border.bottom, border.top);

  // Without borders the outer slices have no extent, so only the middle one is visited, and it
  // spans the whole sprite.
  const int first = border == Insets{} ? 1 : 0;
  for (int row = first; row < 3 - first; ++row) {
    for (int column = first; column < 3 - first; ++column) {
      const Rect cell = window.Intersection(
          {{columns.at[column], rows.at[row]}, {columns.at[column + 1], rows.at[row + 1]}});
      if (cell.Empty()) continue;
      // The sprite part is derived from the clipped cell, so a slice cut by the window shows just
      // the matching piece of the sprite.
      const Rect part{{columns.Map(column, cell.min.x), rows.Map(row, cell.min.y)},
                      {columns.Map(column, cell.max.x), rows.Map(row, cell.max.y)}};
      list.AddSpritePart(sprite, part, placed.transform, cell, tint, blend);
    }
  }
}

}  // namespace engine
