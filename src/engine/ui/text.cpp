/*
 * Lays a text out when a layout is asked for and keeps two of them, one for the rectangle being
 * drawn into and one for measuring. Refresh makes a layout again when its style, box or richText
 * differs, so those may be set directly; SetText drops both, because the conditions leave the text
 * out.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/text/text_painter.h"

namespace engine {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  shown_.reset();
  preferred_.reset();
}

Vec2 Text::PreferredSize() const {
  Conditions unshrunk{style, {style.wrap ? InnerWidth(object().Size().x) : 0, 0}, richText};
  unshrunk.style.shrinkToFit = false;
  // InnerWidth took the outline off before wrapping, so it is added back: at a width of 200 with
  // an outline of 3, lines wrap at 194.
  return Refresh(preferred_, unshrunk).bounds.Size() + Vec2{2 * OutlineWidth(), 0};
}

void Text::Draw(DrawList& list, const Placed& placed) {
  if (text_.empty()) return;
  TextPaint paint{style.font, placed.Faded(color), outline, shadow};
  if (outline) paint.outline->color = placed.Faded(outline->color);
  if (shadow) paint.shadow->color = placed.Faded(shadow->color);
  PaintText(list, LayoutIn(placed.rect.Size()),
            placed.transform * Affine{.origin = placed.rect.Centre()}, paint);
}

const TextLayout& Text::LayoutIn(Vec2 size) {
  return Refresh(shown_, {style, {InnerWidth(size.x), std::max(size.y, 0.f)}, richText});
}

const TextLayout& Text::Refresh(std::optional<Kept>& kept, const Conditions& conditions) const {
  if (!kept || kept->conditions != conditions) {
    kept = {conditions, LayOutText(text_, conditions.style, conditions.box, conditions.richText)};
  }
  return kept->layout;
}

float Text::InnerWidth(float width) const { return std::max(width - 2 * OutlineWidth(), 0.f); }

}  // namespace engine
