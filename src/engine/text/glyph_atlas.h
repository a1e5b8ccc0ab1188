#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite.h"
#include "engine/text/typefaces.h"

namespace engine {

/// White pictures of letters, made on first use and packed into a few textures. When those are
/// full, the oldest is dropped with its letters. A letter that is asked for on an older texture is
/// copied onto the newest, so that the texts on show come to be drawn from one texture.
class GlyphAtlas {
 public:
  struct Glyph {
    Sprite sprite;  ///< Empty for a letter that has no ink.
    Rect box;       ///< Around the pen, y up, in fractions of the font size.
  };

  /// The size at which to ask for letters that are shown `pixels` high. It is one of a few, and
  /// larger, so that letters stay sharp between pixels and while they are scaled a little.
  static int RasterSizeFor(float pixels);

  /// The letter, grown all round by `spread` times the font size. Valid until the next call. A
  /// letter on an older texture is copied onto the newest.
  const Glyph& Find(Font font, char32_t letter, int rasterSize, float spread);

  /// The same, at the frame's pace: none when the letter is new and the frame may make no more,
  /// and a letter on an older texture is copied only if the frame may move it.
  const Glyph* FindFor(DrawList& frame, Font font, char32_t letter, int rasterSize, float spread);

  /// Whether `Find` has the letter made already.
  bool Has(Font font, char32_t letter, int rasterSize, float spread) const;

 private:
  static std::uint64_t KeyOf(Font font, char32_t letter, int rasterSize, float spread);
  /// `Find`, paced by `frame` when there is one.
  const Glyph* Get(Font font, char32_t letter, int rasterSize, float spread, DrawList* frame);
  Glyph Pack(const Coverage& coverage, int rasterSize);
  /// The letter, with its picture copied onto the newest page.
  Glyph Renewed(const Glyph& glyph);
  void StartPage();

  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::deque<std::shared_ptr<Texture>> pages_;

  /// The row of the newest page that is being filled.
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  } shelf_;
};

}  // namespace engine
