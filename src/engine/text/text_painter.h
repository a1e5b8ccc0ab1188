#pragma once

#include <optional>

#include "engine/gfx/draw_list.h"
#include "engine/text/text_layout.h"

namespace engine {

struct TextPaint {
  Font font = Font::Title;
  Color color;
  std::optional<Outline> outline;
  std::optional<Shadow> shadow;
};

/// Draws a laid-out text, with the centre of its box at the origin of `transform`.
void PaintText(DrawList& list, const TextLayout& layout, const Affine& transform,
               const TextPaint& paint);

}  // namespace engine
