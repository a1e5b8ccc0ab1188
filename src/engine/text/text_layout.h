#pragma once

#include <string_view>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/text/text_style.h"

namespace engine {

/// Where each letter of a text goes, in canvas units from the centre of its box.
struct TextLayout {
  struct Letter {
    char32_t code = 0;
    Vec2 pen;  ///< On the baseline.
  };

  struct Icon {
    Sprite sprite;
    Rect rect;
  };

  std::vector<Letter> letters;  ///< Without the spaces.
  std::vector<Icon> icons;
  float fontSize = 0;  ///< After any shrinking.
  int lineCount = 0;
  Rect bounds;  ///< Around the lines.
};

/// Lays `text` out in a box of `boxSize`; a side of 0 sets no limit. Capitals and digits are
/// centred on their line. With `richText`, `<sprite=icons/coin>` stands for that sprite.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize,
                      bool richText = false);

}  // namespace engine
