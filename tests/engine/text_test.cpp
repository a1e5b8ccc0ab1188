/*
 * Follows text from UTF-8 bytes through line breaking, shrinking, icon tags and right-to-left
 * ordering to the quads that reach a DrawList, and tests the glyph atlas that supplies the
 * pictures. Layout tests change a Text and read Layout() again, mostly through Shown, which
 * flattens the placed letters into a string. Drawing tests go through stage.Draw, while the atlas
 * tests build their own GlyphAtlas and compare glyphs pixel by pixel, since a letter may move
 * between pages.
 */
#include "engine/ui/text.h"

#include "engine/core/resources.h"
#include "engine/gfx/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "support/stage_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

class Texts : public support::StageTest {
 protected:
  Text& Add(std::string text, Vec2 size, const TextStyle& style = {}) {
    return Scene().AddChild("text", {.size = size}).Add<Text>(std::move(text), style);
  }

  /// The letters that are shown, with a bar between lines.
  static std::string Shown(Text& text) {
    std::u32string shown;
    const auto& letters = text.Layout().letters;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      // A new line is recognised by a change in pen height. Spaces have no entry among the
      // letters, so "oo oo" on one line comes out as "oooo".
      if (i > 0 && letters[i].pen.y != letters[i - 1].pen.y) shown += U'|';
      shown += letters[i].code;
    }
    return EncodeUtf8(shown);
  }

  DrawList list;
};

TEST(Utf8, ValidTextComesBackAndAnythingElseIsReplaced) {
  EXPECT_EQ(DecodeUtf8("aé€🐸"), U"aé€🐸");
  EXPECT_EQ(EncodeUtf8(U"aé€🐸"), "aé€🐸");
  for (const std::string bad :
       {"\x80", "\xFF", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    // One replacement for each bad byte, not for each sequence: the cut-off "\xE2\x82" gives two.
    // The cases are a stray continuation byte, a byte that UTF-8 has no use for, a cut-off
    // sequence, an overlong form, a surrogate and a value above U+10FFFF. The "z" shows that
    // decoding picks up again right after them.
    const std::u32string replaced(bad.size(), kReplacementLetter);
    EXPECT_EQ(DecodeUtf8(bad), replaced);
    EXPECT_EQ(DecodeUtf8(bad + "z"), replaced + U"z");
  }
}

TEST_F(Texts, LinesBreakAtSpacesAndInsideAWordOnlyWhenTheyMust) {
  Text& text = Add("oo oo", {}, {.wrap = true});
  // Makes the rectangle exactly as wide as "oo oo", so that text must still fit on one line, while
  // a third word must wrap. In the last case the nine-letter word is wider than a whole line, so
  // it starts on a line of its own and is cut after every fourth letter: 4 + 4 + 1.
  text.object().sizeDelta = text.PreferredSize();
  const float oneLine = text.PreferredSize().y;
  for (const auto& [source, shown] : {std::pair{"oo oo", "oooo"},
                                      {"oo oo oo", "oooo|oo"},
                                      {"o\no", "o|o"},
                                      {"o ooooooooo", "o|oooo|oooo|o"}}) {
    text.SetText(source);
    EXPECT_EQ(Shown(text), shown);
  }
  // The last case is still set, and it takes four lines.
  EXPECT_FLOAT_EQ(text.PreferredSize().y, 4 * oneLine);
}

TEST_F(Texts, ShrinksToFitAndThenEndsInAnEllipsis) {
  Text& text = Add("Hi", {200, 40}, {.size = 40, .shrinkToFit = true, .minSize = 20});
  EXPECT_EQ(text.Layout().fontSize, 40);

  text.SetText("Congratulations");
  EXPECT_EQ(Shown(text), "Congratulations");
  // The lower bound shows that the size shrinks no further than the width of 200 demands; the
  // extra 0.1 allows for rounding.
  EXPECT_THAT(text.Layout().bounds.Width(), testing::AllOf(testing::Gt(185), testing::Le(200.1)));

  text.SetText("Congratulations on a name that goes on and on and on");
  // Even at the minimum size of 20 the text is too wide, so it is cut. Wrapping changes nothing,
  // because a height of 40 has room for only one line at that size.
  for (const bool wrap : {false, true}) {
    text.style.wrap = wrap;
    EXPECT_EQ(text.Layout().fontSize, 20);
    EXPECT_EQ(text.Layout().lineCount, 1);
    EXPECT_LE(text.Layout().bounds.Width(), 200.1);
    EXPECT_THAT(Shown(text), testing::EndsWith("…"));
  }
}

TEST_F(Texts, CapitalsAreCentredInTheRectangleInBothFonts) {
  Text& text = Add("H", {300, 200}, {.size = 100});
  // Puts the lower left corner at the canvas origin, so the centre of the 300 by 200 rectangle
  // lies at (150, 100).
  text.object().pivot = {0, 0};
  for (const Font font : {Font::Title, Font::Body}) {
    text.style.font = font;
    stage.Draw(list);
    ASSERT_EQ(list.QuadCount(), 1u);
    EXPECT_LT(Distance(list.Batches()[0].bounds.Centre(), {150, 100}), 2);
  }
}

TEST_F(Texts, TheOutlineFadesWithTheObjectButNotWithTheLetters) {
  Text& text = Add("H", {});
  stage.Draw(list);
  const float plainWidth = list.Batches()[0].bounds.Width();

  text.outline = Outline{.width = 5};
  // The letter itself is now fully transparent, so what is left is the black outline. The object's
  // opacity alone scales it: 0.5 * 255 rounds to 128. A width of 5 on both sides widens the quad
  // by about 10.
  text.color.a = 0;
  text.object().opacity = 0.5f;
  stage.Draw(list);
  ASSERT_EQ(list.QuadCount(), 1u);
  EXPECT_EQ(list.Batches()[0].vertices[0].color, (Pixel{0, 0, 0, 128}));
  EXPECT_NEAR(list.Batches()[0].bounds.Width(), plainWidth + 10, 3);
}

TEST_F(Texts, IconTagsCountOnlyInRichText) {
  // The first tag is complete, the second has no closing bracket and so stays in the text as
  // ordinary letters, even with richText on.
  Text& text = Add("<sprite=icons/coin>5<sprite=", {});
  EXPECT_TRUE(text.Layout().icons.empty());
  text.richText = true;
  ASSERT_EQ(text.Layout().icons.size(), 1u);
  EXPECT_EQ(Shown(text), "5<sprite=");
  EXPECT_GE(text.Layout().letters[0].pen.x, text.Layout().icons[0].rect.max.x);
}

TEST_F(Texts, ALetterThatTheFontLacksComesFromTheFallback) {
  // Comparing pictures tells which glyph was used: a letter that no font has looks the same as the
  // replacement letter.
  const auto ink = [](char32_t letter) {
    return AppLocal<Typefaces>().Rasterize(Font::Title, letter, 32).values;
  };
  EXPECT_FALSE(ink(U'🌸').empty());
  EXPECT_EQ(ink(U'🌸'), ink(kReplacementLetter));
  for (const char32_t letter : {U'Ж', U'漢', U'さ', U'한'}) {
    EXPECT_FALSE(ink(letter).empty());
    EXPECT_NE(ink(letter), ink(kReplacementLetter));
  }
}

TEST_F(Texts, ArabicLettersJoinAndRightToLeftRunsAreDrawnFromTheirEnd) {
  Text& text = Add("", {});
  // The second string lists the letters from left to right as drawn, without spaces. Arabic
  // letters turn into their joined forms, and lam with alef becomes a single one. The line itself
  // runs left to right even if it opens in Hebrew, so "Dan" stays on the right; a number after an
  // Arabic word belongs to that word's run and is drawn to its left, as 12 is here.
  for (const auto& [written, drawn] : {
           std::pair{"ليلى", U"\uFEF0\uFEE0\uFEF4\uFEDF"},
           {"لا", U"\uFEFB"},
           {"سلام", U"\uFEE1\uFEFC\uFEB3"},
           {"Ali علي 12 (x)", U"Ali12\uFEF2\uFEE0\uFECB(x)"},
           {"ب 1.5", U"1.5\uFE8F"},
           {"שלום Dan", U"םולשDan"},
           {"Ελένη", U"Ελένη"},
       }) {
    text.SetText(written);
    EXPECT_EQ(Shown(text), EncodeUtf8(drawn)) << written;
    const auto& letters = text.Layout().letters;
    for (std::size_t i = 1; i < letters.size(); ++i) {
      EXPECT_GT(letters[i].pen.x, letters[i - 1].pen.x) << written;
    }
  }
  // The joined forms and the Hebrew final letter must have pictures of their own, or the
  // reordering above would end in replacement letters.
  for (const char32_t letter : {U'\uFEF0', U'\uFEDF', U'\uFEFB', U'\u05DD'}) {
    EXPECT_NE(AppLocal<Typefaces>().Rasterize(Font::Title, letter, 32).values,
              AppLocal<Typefaces>().Rasterize(Font::Title, kReplacementLetter, 32).values);
  }
}

/// The letter's picture, margin included.
std::vector<float> AlphasOf(const GlyphAtlas::Glyph& glyph) {
  const Texture& page = *glyph.sprite->texture;
  const Rect uv = glyph.sprite->uv;
  std::vector<float> values;
  // The uv rectangle is a fraction of the page, so it is scaled to pixels first. The result
  // doesn't depend on where the glyph lies, which lets copies on different pages be compared.
  for (float y = uv.min.y * page.Height(); y < uv.max.y * page.Height(); ++y) {
    for (float x = uv.min.x * page.Width(); x < uv.max.x * page.Width(); ++x) {
      values.push_back(page.GetPixel(static_cast<int>(x), static_cast<int>(y)).a);
    }
  }
  return values;
}

TEST_F(Texts, AFullAtlasLetsGoOfItsOldestPageAndFillsItAgainOnceNothingDrawsFromIt) {
  const auto fill = [](GlyphAtlas& atlas) {
    for (char32_t letter = U'漢'; letter < U'漢' + 200; ++letter) {
      atlas.Find(Font::Title, letter, 200, 0);
    }
  };
  GlyphAtlas atlas;
  const std::vector<float> looks = AlphasOf(atlas.Find(Font::Title, U'A', 200, 0));
  // A weak pointer doesn't keep the page in use, so the atlas is free to recycle it. That the
  // texture is still alive after the fill shows it was kept for new letters instead of being
  // thrown away.
  const std::weak_ptr<Texture> first = atlas.Find(Font::Title, U'A', 200, 0).sprite->texture;
  fill(atlas);
  EXPECT_FALSE(first.expired());
  EXPECT_EQ(AlphasOf(atlas.Find(Font::Title, U'A', 200, 0)), looks);

  // While a frame still draws from the oldest page, it is left as it is.
  GlyphAtlas other;
  // This copy holds on to the sprite and its texture, as a frame that is still drawing would. The
  // page must therefore keep its pixels, and asking for the letter again must give another
  // texture.
  const GlyphAtlas::Glyph drawn = other.Find(Font::Title, U'A', 200, 0);
  fill(other);
  EXPECT_EQ(AlphasOf(drawn), looks);
  EXPECT_NE(other.Find(Font::Title, U'A', 200, 0).sprite->texture, drawn.sprite->texture);
}

TEST_F(Texts, ALetterAskedForOnAnOlderPageIsCopiedOntoTheNewest) {
  const auto alphas = AlphasOf;
  GlyphAtlas atlas;
  const GlyphAtlas::Glyph first = atlas.Find(Font::Title, U'g', 100, 0.1f);
  const std::vector<float> looks = alphas(first);
  char32_t letter = U'漢';
  // Adds letters until one lands on a different page, which leaves 'g' on an older one.
  while (atlas.Find(Font::Title, letter, 100, 0).sprite->texture == first.sprite->texture) {
    ++letter;
  }
  const std::shared_ptr<Texture> newest = atlas.Find(Font::Title, letter, 100, 0).sprite->texture;
  const GlyphAtlas::Glyph moved = atlas.Find(Font::Title, U'g', 100, 0.1f);
  EXPECT_EQ(moved.sprite->texture, newest);
  EXPECT_EQ(moved.box, first.box);
  EXPECT_EQ(alphas(moved), looks);
  EXPECT_TRUE(atlas.Has(Font::Title, U'g', 100, 0.1f));
  // The last argument is part of a glyph's identity: the same letter with 0 was not asked for and
  // isn't there.
  EXPECT_FALSE(atlas.Has(Font::Title, U'g', 100, 0));
}

TEST_F(Texts, ALetterIsCopiedEvenWhenThatStartsAPageAndDropsItsOwn) {
  GlyphAtlas atlas;
  const GlyphAtlas::Glyph first = atlas.Find(Font::Title, U'g', 200, 0.1f);
  const std::vector<float> looks = AlphasOf(first);
  // Asks for the letter after every new one, on a copy, until asking drops its own page.
  for (char32_t letter = U'漢'; letter < U'漢' + 400; ++letter) {
    atlas.Find(Font::Title, letter, 200, 0);
    if (!atlas.Has(Font::Title, U'g', 200, 0.1f)) break;
    // Asking on a copy leaves 'g' on its first page in the real atlas, so the move is tried at
    // each level of filling, including the one where it needs a new page and pushes out the page
    // it is copied from.
    GlyphAtlas trial = atlas;
    const GlyphAtlas::Glyph moved = trial.Find(Font::Title, U'g', 200, 0.1f);
    ASSERT_EQ(moved.box, first.box);
    ASSERT_EQ(AlphasOf(moved), looks);
  }
}

TEST_F(Texts, ATextOfManyNewLettersIsDrawnWholeOverAFewFrames) {
  Add("The quick brown fox jumps over the lazy dog", {600, 60}, {.size = 30});
  DrawList whole;
  stage.Draw(whole);
  DrawList spread(DrawList::Pace::Spread);
  // The draw before has already put the letters into the atlas, so even a spread list is complete
  // after one frame.
  stage.Draw(spread);
  EXPECT_TRUE(spread.Complete());

  // A fresh atlas makes all the letters new again. The loop's first statement draws frame 1, which
  // is why the count starts there, and the limit of 20 ends the test if the text is never
  // completed.
  context.Provide<GlyphAtlas>();
  int frames = 1;
  for (stage.Draw(spread); !spread.Complete() && frames < 20; stage.Draw(spread)) ++frames;
  EXPECT_GT(frames, 1);
  EXPECT_LT(frames, 20);
  EXPECT_EQ(spread.QuadCount(), whole.QuadCount());
}

TEST_F(Texts, WithoutFontsNothingIsDrawnAndTheTableStillTranslates) {
  support::TempFolder folder;
  folder.Write("localization/en.json", R"({"Play": "Go"})");
  // This folder holds only the table, so no font can be loaded from it. A key without an entry,
  // such as "Quit", comes back as it is.
  context.Provide<ResourceFolder>(folder.Path());
  EXPECT_EQ(Localize("Play"), "Go");
  EXPECT_EQ(Localize("Quit"), "Quit");

  Add("Play", {100, 50});
  stage.Draw(list);
  EXPECT_EQ(list.QuadCount(), 0u);
  EXPECT_EQ(log::Count(log::Level::Error), 3) << "the title font and both fallbacks";
}

}  // namespace
}  // namespace engine
