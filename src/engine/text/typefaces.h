#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

/// How much of each pixel a letter covers, row after row from the top.
struct Coverage {
  int width = 0;
  int height = 0;
  int left = 0;  ///< How far the first column lies to the right of the pen.
  int top = 0;   ///< How far the first row lies above the baseline.
  std::vector<std::uint8_t> values;
};

/// The application's fonts. A letter that a font lacks comes from a fallback font, and one that
/// all lack is shown as the replacement letter. Lengths are fractions of the font size.
class Typefaces {
 public:
  Typefaces();
  ~Typefaces();

  /// How far the pen moves over `letter`.
  float Advance(Font font, char32_t letter);

  /// What is added to the advance of `first` when `second` follows it.
  float Kerning(Font font, char32_t first, char32_t second);

  float CapitalHeight(Font font);

  /// Empty for a letter that has no ink.
  Coverage Rasterize(Font font, char32_t letter, int pixelSize);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
