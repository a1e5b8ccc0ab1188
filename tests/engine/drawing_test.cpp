/*
 * Checks how sprites are found, how a frame's quads are batched, cut or left out, and how a window
 * brings in page textures and presents or holds the result. The fixture writes a manifest and page
 * files into a temporary folder and opens a draw list; tests add sprites, then read its batches or
 * pass it to an offscreen window and probe pixels. Begin starts the shared list over. Row 0 of a
 * picture is the top while units grow upward from the centre, so on the 100 by 100 screen (x, y)
 * is pixel (50 + x, 50 - y).
 */
#include <gmock/gmock.h>
#include <libdeflate.h>

#include <cmath>

#include "engine/core/context.h"
#include "engine/core/resources.h"
#include "engine/gfx/page_file.h"
#include "engine/window/store_layout.h"
#include "engine/window/window.h"
#include "support/logged.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Vec2 kScreen{100, 100};
constexpr Rect kEverything = Rect::Around({}, kScreen);

// The four differences are summed before comparing, so 0.03 is the margin for the whole colour,
// about seven steps of an 8-bit channel. A NaN makes the match fail.
MATCHER_P(IsColor, wanted, "") {
  *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a;
  return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) +
             std::abs(arg.a - wanted.a) <
         0.03f;
}

Sprite Plain(Color color) {
  return Sprite::FromTexture(std::make_shared<Texture>(4, 4, color), "");
}

// Writes the mark, four words, one compressed length per band, then the bands. Lengths go to the
// header and data to a second string, so that all lengths end up ahead of the data. A 64-row
// picture gives bands of 24, 24 and 16 rows, hence three lengths and 4 + 16 + 12 = 32 bytes before
// the first band.
std::string PageFileOf(const Texture& picture) {
  constexpr int kBandRows = 24;
  std::string header = "PAGE";
  std::string bands;
  const auto addWord = [&header](std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) header += static_cast<char>(word >> shift);
  };
  for (const int word : {picture.Width(), picture.Height(), 0, kBandRows}) addWord(word);
  libdeflate_compressor* const deflater = libdeflate_alloc_compressor(1);
  for (int top = 0; top < picture.Height(); top += kBandRows) {
    const int bytes = std::min(kBandRows, picture.Height() - top) * picture.Width() * 4;
    // libdeflate returns 0 when its output does not fit, so the buffer starts at twice the raw
    // size and is cut to the length written.
    std::string band(bytes * 2, 0);
    band.resize(libdeflate_deflate_compress(deflater, &picture.Pixels()[top * picture.Width()],
                                            bytes, band.data(), band.size()));
    addWord(band.size());
    bands += band;
  }
  libdeflate_free_compressor(deflater);
  return header + bands;
}

/// Three 64x64 pages. That of "split" is red above and clear below.
class Drawing : public testing::Test {
 protected:
  static constexpr std::size_t kPageBytes = 64 * 64 * 4;

  // Clears the log first, since tests count messages from zero, and opens a frame last, so a test
  // may add sprites straight away.
  Drawing() {
    log::Reset();
    context.Provide<ResourceFolder>(folder.Path());
    Texture split(64, 64);
    for (int i = 0; i < 64 * 32; ++i) split.SetPixel(i % 64, i / 64, kRed);
    folder.Write("split.page", PageFileOf(split));
    folder.Write("green.page", PageFileOf(Texture(64, 64, kGreen)));
    folder.Write("broken.page", "not a picture");
    // Two entries are faulty on purpose: stray points at page 7 of three, and broken at a file
    // that is no page. Rectangles count rows from the top, so lower, rows 40 to 55, lies wholly in
    // the clear half.
    folder.Write("sprites.json", R"({
      "pages": [{"file": "split.page", "width": 64, "height": 64},
                {"file": "green.page", "width": 64, "height": 64, "opaque": true},
                {"file": "broken.page", "width": 64, "height": 64}],
      "sprites": {"stray": {"page": 7, "rect": [0, 0, 64, 64], "size": [64, 64]},
                  "split": {"page": 0, "rect": [0, 0, 64, 64], "size": [64, 64]},
                  "lower": {"page": 0, "rect": [0, 40, 16, 16], "size": [16, 16]},
                  "green": {"page": 1, "rect": [0, 0, 64, 64], "size": [64, 64]},
                  "broken": {"page": 2, "rect": [0, 0, 64, 64], "size": [64, 64]}}})");
    list.Begin(kScreen, 1);
  }

  void Add(const Sprite& sprite, const Rect& rect, Color color = kWhite) {
    list.AddSprite(sprite, {}, rect, color);
  }

  void ShowOnly(const Sprite& sprite, const Rect& rect = kEverything) {
    list.Begin(kScreen, 1);
    Add(sprite, rect);
  }

  support::TempFolder folder;
  Context context;
  DrawList list;
};

TEST_F(Drawing, SpritesAreFoundAndWhatIsMissingOrBrokenIsLoggedOnce) {
  // AlphaAt takes fractions of the sprite with y upward: 0.9 falls in the red half, 0.1 in the
  // clear one, and an x of 1.5 lies outside and counts as clear.
  EXPECT_EQ(LoadSprite("split").AlphaAt({0.5f, 0.9f}), 1);
  EXPECT_EQ(LoadSprite("split").AlphaAt({0.5f, 0.1f}), 0);
  EXPECT_EQ(LoadSprite("split").AlphaAt({1.5f, 0.9f}), 0);
  EXPECT_EQ(LoadSprite("lower").AlphaAt({0.5f, 0.9f}), 0);
  EXPECT_FALSE(FindSprite("stray"));
  // Failures must be remembered: each is met twice but logged once. A broken page still yields a
  // sprite, clear all over, whereas an unknown name yields none.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(LoadSprite("nowhere"));
    EXPECT_EQ(LoadSprite("broken").AlphaAt({0.5f, 0.5f}), 0);
  }
  EXPECT_EQ(support::TimesLogged("nowhere"), 1);
  EXPECT_EQ(support::TimesLogged("broken.page"), 1);
}

TEST_F(Drawing, ABrokenManifestLeavesNoSprites) {
  folder.Write("sprites.json", "{");
  EXPECT_FALSE(FindSprite("split"));
  EXPECT_FALSE(FindSprite("green"));
  EXPECT_EQ(support::TimesLogged("sprites.json"), 1);
}

TEST_F(Drawing, TexturesAreSampledAndSurviveAFile) {
  Texture texture(2, 1, kRed);
  texture.SetPixel(1, 0, kBlue.WithAlpha(0.5f));
  texture.SetPixel(2, 0, kGreen);
  ASSERT_TRUE(texture.SavePng(folder.PathOf("two.png")));
  const auto loaded = Texture::FromBytes(folder.Read("two.png"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Pixels(), texture.Pixels());
  // Halfway between the two pixels each channel is a plain mean, alpha included: (1 + 0.5) / 2 =
  // 0.75. The colours are not weighted by alpha.
  EXPECT_THAT(loaded->GetPixelBilinear(0.5f, 0.5f), IsColor(Color{0.5f, 0, 0.5f, 0.75f}));
  EXPECT_THAT(loaded->GetPixelBilinear(-3, NAN), IsColor(kRed));
  EXPECT_FALSE(Texture::FromBytes("<html>"));
  EXPECT_FALSE(texture.SavePng(folder.PathOf("no/such/folder.png")));
}

TEST_F(Drawing, AQuadJoinsAnEarlierBatchOnlyWhenThatCannotBeSeen) {
  const Sprite body = Plain(kRed);
  const Sprite face = Plain(kBlue);
  // Bodies and faces alternate, yet they end in two batches: each body lies clear of the faces
  // before it, so drawing it earlier, with the first body, looks the same.
  for (const float x : {-30.f, 0.f, 30.f}) {
    Add(body, Rect::Around({x, 0}, {20, 20}));
    Add(face, Rect::Around({x, 0}, {10, 10}));
  }
  // Spans 12 to 18, between the middle face, which ends at 5, and the right one, which starts at
  // 25, so it may still join the bodies.
  Add(body, Rect::Around({15, 0}, {6, 6}));
  EXPECT_EQ(list.Batches().size(), 2u);
  // Lies on the middle face, which would cover it if it joined the earlier batch.
  Add(body, Rect::Around({0, 0}, {6, 6}));
  EXPECT_EQ(list.Batches().size(), 3u);
}

TEST_F(Drawing, WhatCannotBeSeenIsLeftOut) {
  const Sprite sprite = LoadSprite("split");
  Add(sprite, Rect::Around({200, 0}, {20, 20}));
  Add(sprite, kEverything, kClear);
  Add(sprite, Rect::Around({NAN, 0}, {20, 20}));
  Add({}, kEverything);
  EXPECT_EQ(list.QuadCount(), 0u);

  // None of these hides the others: see-through, faded, turned, clipped too small to cut.
  Add(sprite, kEverything);
  Add(sprite, kEverything);
  Add(LoadSprite("green"), kEverything, kWhite.WithAlpha(0.9f));
  list.AddSprite(WhiteSprite(), Affine::From({}, 45, {1, 1}), kEverything, kWhite);
  list.PushClip(Rect::Around({}, {60, 60}));
  Add(WhiteSprite(), kEverything);
  list.PopClip();
  EXPECT_EQ(list.QuadCount(), 5u);

  // Its page is declared opaque and it fills the screen unturned and unfaded, so the five quads
  // below it are dropped.
  Add(LoadSprite("green"), kEverything);
  EXPECT_EQ(list.QuadCount(), 1u);
}

TEST_F(Drawing, ACoverCutsWhatItHidesMostOfButNotWhatItGrazes) {
  const auto tile = [](Color color) {
    Sprite::Data data = *Plain(color).operator->();
    data.core = {{0, 0}, {1, 1}};
    return Sprite(std::make_shared<Sprite::Data>(data));
  };
  const auto areaLeft = [&](float shift) {
    list.Begin({300, 300}, 1);
    Add(tile(kRed), Rect::Around({-shift / 2, 0}, {70, 70}));
    Add(tile(kBlue), Rect::Around({shift / 2, 0}, {70, 70}));
    float area = 0;
    for (const auto& batch : list.Batches()) {
      for (const Rect& quad : batch.quadBounds) area += quad.Width() * quad.Height();
    }
    return area;
  };
  // Tiles heaped half over each other, and one beside another.
  EXPECT_FLOAT_EQ(areaLeft(30), 2 * 70 * 70 - 40 * 70);
  // At a shift of 30 the tiles share 40 of 70 units, over half, and the lower one is cut to 30 by
  // 70. At 50 they share 20 of 70, and both stay whole.
  EXPECT_FLOAT_EQ(areaLeft(50), 2 * 70 * 70);
}

// Draws one scene twice, without a core and with one, and compares all pixels: cutting may save
// area but must not shift a texture or leave a seam. The scale of 0.77 puts edges between pixels,
// where such faults would show.
TEST_F(Drawing, LeavingOutWhatACoreHidesChangesNoPixel) {
  constexpr Vec2 kCanvas{400, 400};
  constexpr float kPixelsPerUnit = 0.77f;
  const auto noise = std::make_shared<Texture>(8, 8);
  for (int i = 0; i < 64; ++i) noise->SetPixel(i % 8, i / 8, Color{i % 3 / 2.f, i % 5 / 4.f, 1, 1});
  const Sprite back = Sprite::FromTexture(noise, "");
  Window window({.size = kCanvas * kPixelsPerUnit, .offscreen = true});
  const auto draw = [&](Rect core) {
    Sprite::Data data = *LoadSprite("split").operator->();
    data.core = core;
    const Sprite cover(std::make_shared<Sprite::Data>(data));
    list.Begin(kCanvas, kPixelsPerUnit);
    Add(back, Rect::Around({}, kCanvas * 1.3f));
    list.AddSprite(back, Affine::From({}, 30, {-1, 1}), Rect::Around({}, {300, 300}), kWhite);
    list.AddSprite(back, Affine::From({}, 0, {-1, 1}), Rect::Around({}, {250, 350}), kWhite);
    Add(WhiteSprite(), Rect::Around({}, kCanvas), kBlack.WithAlpha(0.3f));
    Add(back, Rect::Around({0, 80}, {40, 40}));
    Add(cover, {{-190, -390}, {190, -10}}, kWhite.WithAlpha(0.5f));
    list.AddSprite(cover, Affine::From({-150, 0}, 0, {1, -1}), Rect::Around({}, {100, 380}),
                   kWhite);
    // The clip ends 120.3 units, about 92.6 pixels, right of the centre. The cover thus stops
    // inside a pixel, which must keep what lies beneath.
    list.PushClip({{-200, -200}, {120.3f, 200}});
    Add(cover, {{-90.4f, -170}, {190, 180.6f}});
    list.PopClip();
    float area = 0;
    for (const auto& batch : list.Batches()) {
      for (const Rect& quad : batch.quadBounds) area += quad.Width() * quad.Height();
    }
    return std::pair{window.Capture(list), area};
  };
  const auto [whole, wholeArea] = draw({});
  // Split is red above 0.5. The core begins at 0.53, about two of the 64 rows higher, and so stays
  // clear of the edge where filtering mixes red with clear.
  const auto [cut, cutArea] = draw({{0, 0.53f}, {1, 1}});
  EXPECT_LT(cutArea, wholeArea - 80'000);
  for (int y = 0; y < whole->Height(); ++y) {
    for (int x = 0; x < whole->Width(); ++x) {
      ASSERT_THAT(cut->GetPixel(x, y), IsColor(whole->GetPixel(x, y))) << x << ", " << y;
    }
  }
}

TEST_F(Drawing, AWindowDrawsUprightBlendedAndClipped) {
  Window window({.size = kScreen, .offscreen = true});
  Add(WhiteSprite(), kEverything, kBlue);
  Add(LoadSprite("broken"), kEverything);
  Add(LoadSprite("split"), {{-50, -20}, {-10, 20}});
  Add(LoadSprite("split"), {{-50, -48}, {-40, -38}});
  Add(WhiteSprite(), {{0, 30}, {20, 50}}, kRed.WithAlpha(0.5f));
  list.AddSprite(Plain(kGreen), {}, {{30, 30}, {50, 50}}, kWhite, Blend::Additive);
  // The clip is pixels 60 to 90 across and 45 to 70 down. A turn of 170 degrees brings the red
  // half underneath, so row 68 is red inside it, row 46 shows blue through the clear half, and
  // columns 58 and 91 and row 71 lie outside.
  list.PushClip({{10, -20}, {40, 5}});
  list.AddSprite(LoadSprite("split"), Affine::From({25, 0}, 170, {1, 1}), kEverything, kWhite);
  list.PopClip();

  const auto shot = window.Capture(list);
  const struct {
    int x, y;
    Color color;
  } probes[] = {{20, 40, kRed},
                {20, 60, kBlue},
                {5, 89, kRed},
                {5, 96, kBlue},
                {60, 10, {0.5f, 0, 0.5f, 1}},
                {90, 10, {0, 1, 1, 1}},
                {61, 68, kRed},
                {88, 68, kRed},
                {58, 68, kBlue},
                {91, 68, kBlue},
                {75, 71, kBlue},
                {75, 46, kBlue}};
  for (const auto& [x, y, color] : probes) {
    EXPECT_THAT(shot->GetPixel(x, y), IsColor(color)) << x << ", " << y;
  }
}

TEST_F(Drawing, OnlyAChangedFrameIsPresentedInWindowAfterWindow) {
  const auto texture = std::make_shared<Texture>(1, 1);
  const Sprite sprite = Sprite::FromTexture(texture, "");
  for (const Color color : {kRed, kGreen}) {
    Window window({.size = kScreen, .offscreen = true});
    window.PollEvents();
    ShowOnly(sprite);
    EXPECT_TRUE(window.Present(list));
    ShowOnly(sprite);
    EXPECT_FALSE(window.Present(list));

    texture->SetPixel(0, 0, color);
    // The list is left alone here; the changed texture by itself has to make the window draw
    // again.
    texture->Apply();
    EXPECT_TRUE(window.Present(list));
    EXPECT_THAT(window.Capture(list)->GetPixel(50, 50), IsColor(color));

    window.Resize(kScreen * 2);
    EXPECT_TRUE(window.Present(list));
    list.Begin(kScreen, 2);
    Add(sprite, kEverything);
    EXPECT_TRUE(window.Present(list));
    EXPECT_THAT(window.Capture(list)->GetPixel(199, 0), IsColor(color));
  }
}

TEST_F(Drawing, APageIsReadWholeOrNotAtAll) {
  // More than one strip, each shared among threads, and not a whole number of bands.
  constexpr int kSide = 1201;
  Texture picture(kSide, kSide);
  // 1201 is 4 * 251 + 197, so each row starts at another point of the pattern than the one before,
  // and a strip put in the wrong place is noticed.
  for (int i = 0; i < kSide * kSide; ++i) picture.EditPixels()[i].a = i % 251;
  const std::string file = PageFileOf(picture);
  std::vector<Pixel> pixels(kSide * kSide);
  const auto read = [&](const std::string& content, int height = 1201, Cores cores = Cores::All) {
    folder.Write("large.page", content);
    return ReadPage(
        *Texture::Page(folder.PathOf("large.page"), kSide, height, false),
        [&](int top, int rows, const Pixel* strip) {
          std::copy_n(strip, rows * kSide, &pixels[top * kSide]);
        },
        cores);
  };
  for (const Cores cores : {Cores::All, Cores::One}) {
    std::ranges::fill(pixels, Pixel{});
    ASSERT_TRUE(read(file, kSide, cores));
    EXPECT_TRUE(pixels == picture.Pixels());
  }
  // The tail is longer than what it replaces, so the file is not too short; the damage must be
  // noticed in the bands.
  EXPECT_FALSE(
      read(file.substr(0, file.size() / 3) + std::string(file.size(), '\xFF'), kSide, Cores::One));
  EXPECT_FALSE(read(file, kSide - 1));
  // Thirty bytes end inside the table of 51 lengths, which runs from byte 20 to 224.
  EXPECT_FALSE(read(file.substr(0, 30)));
  EXPECT_FALSE(read(file.substr(0, file.size() - 1)));
  EXPECT_FALSE(read(file.substr(0, file.size() / 2) + std::string(file.size(), '\xFF')));
}

TEST_F(Drawing, OnlyWhatStaysSmallIsDrawnFromAHalvedPage) {
  Window window({.size = kScreen, .offscreen = true});
  window.PollEvents();
  ShowOnly(LoadSprite("split"), Rect::Around({}, {20, 20}));
  window.Present(list);
  // The first frame uses the full page. Presenting until nothing changes lets the window add a
  // copy of half the width and height, a quarter of the bytes: 16384 + 4096.
  EXPECT_EQ(window.TextureBytes(), kPageBytes);
  while (window.Present(list)) continue;
  EXPECT_EQ(window.TextureBytes(), kPageBytes + kPageBytes / 4);
  const auto shot = window.Capture(list);
  EXPECT_THAT(shot->GetPixel(50, 48), IsColor(kRed));
  EXPECT_THAT(shot->GetPixel(50, 51), IsColor(kBlack));
}

TEST_F(Drawing, PagesShownSmallThatHideNothingMayComeAFrameLate) {
  Window window({.size = kScreen, .offscreen = true, .pagePixelsPerFrame = 64 * 64});
  window.PollEvents();
  const auto frame = [&](Color under) {
    list.Begin(kScreen, 1);
    Add(Plain(under), kEverything);
    // The slight fade keeps it from hiding anything, yet stays within the colour margin: 0.99 red
    // over blue is off by 0.01 twice. It is added before the green page, so coming later is not a
    // matter of order.
    Add(LoadSprite("split"), Rect::Around({-25, 0}, {20, 20}), kWhite.WithAlpha(0.99f));
    Add(LoadSprite("green"), Rect::Around({25, 0}, {20, 20}));
  };
  // The green page is solid and hides the blue under it, so it comes at once; the half-clear
  // page may wait, and the screen is drawn again once it has come.
  constexpr std::size_t kPlainBytes = 4 * 4 * 4;
  frame(kBlue);
  EXPECT_TRUE(window.Present(list));
  EXPECT_EQ(window.TextureBytes(), kPlainBytes + kPageBytes);
  EXPECT_TRUE(window.Present(list));
  EXPECT_EQ(window.TextureBytes(), kPlainBytes + 2 * kPageBytes);
  const auto shot = window.Capture(list);
  EXPECT_THAT(shot->GetPixel(25, 45), IsColor(kRed));
  EXPECT_THAT(shot->GetPixel(75, 50), IsColor(kGreen));

  // A picture is never taken with a page missing.
  Window other({.size = kScreen, .offscreen = true, .pagePixelsPerFrame = 64 * 64});
  EXPECT_THAT(other.Capture(list)->GetPixel(25, 45), IsColor(kRed));
}

TEST_F(Drawing, OnceAPictureIsShownAFrameThatLacksPagesIsHeldUntilTheyHaveCome) {
  Window window({.size = kScreen, .offscreen = true, .pagePixelsPerFrame = 64 * 64});
  window.PollEvents();
  const auto frame = [&] {
    list.Begin(kScreen, 1);
    Add(LoadSprite("green"), kEverything);
    Add(LoadSprite("split"), Rect::Around({}, {50, 50}));
  };
  // Nothing is on show yet, so the first frame gets every page at once.
  frame();
  EXPECT_TRUE(window.Present(list));
  EXPECT_FALSE(window.Held());
  EXPECT_EQ(window.TextureBytes(), 2 * kPageBytes);

  // Later, a frame unpacks one page beyond its share, and the picture on show stays meanwhile.
  Window later({.size = kScreen, .offscreen = true, .pagePixelsPerFrame = 64 * 64});
  later.PollEvents();
  ShowOnly(Plain(kBlue));
  EXPECT_TRUE(later.Present(list));
  frame();
  // False together with Held means that pages are missing; false without it, as at the end, means
  // that nothing has changed.
  EXPECT_FALSE(later.Present(list));
  EXPECT_TRUE(later.Held());
  EXPECT_TRUE(later.Present(list));
  EXPECT_FALSE(later.Held());
  EXPECT_FALSE(later.Present(list));
  EXPECT_FALSE(later.Held());
  const auto shot = later.Capture(list);
  EXPECT_THAT(shot->GetPixel(50, 40), IsColor(kRed));
  EXPECT_THAT(shot->GetPixel(5, 5), IsColor(kGreen));
}

TEST_F(Drawing, AFrameThatMakesTooMuchIsIncompleteAndAWindowHoldsIt) {
  // Asks until refused or satisfied. The count is tested first, so asking for exactly the share
  // does not run into the refusal that marks a frame incomplete.
  const auto makes = [](DrawList& frame, int wanted) {
    int made = 0;
    while (made < wanted && frame.MayMake()) ++made;
    return made;
  };
  DrawList whole;
  whole.Begin(kScreen, 1);
  EXPECT_EQ(makes(whole, 1000), 1000);
  EXPECT_TRUE(whole.Complete());

  DrawList spread(DrawList::Pace::Spread);
  spread.Begin(kScreen, 1);
  const int share = makes(spread, 1000);
  EXPECT_GT(share, 0);
  EXPECT_LT(share, 1000);
  EXPECT_FALSE(spread.Complete());
  spread.Begin(kScreen, 1);
  EXPECT_TRUE(spread.Complete());
  EXPECT_EQ(makes(spread, share), share);
  EXPECT_TRUE(spread.Complete());

  // However much a frame needs, a frame in a while makes all of it.
  int frames = 0;
  // Each round asks for all 1000 again, so it ends only if some frame is let past the usual share;
  // 100 rounds are the stop.
  for (bool complete = false; !complete && frames < 100; ++frames) {
    spread.Begin(kScreen, 1);
    makes(spread, 1000);
    complete = spread.Complete();
  }
  EXPECT_LT(frames, 100);

  // Moving what a frame draws from is spread as well, but what stays put is still drawn.
  spread.Begin(kScreen, 1);
  int moves = 0;
  while (moves < 1000 && spread.MayMove()) ++moves;
  EXPECT_GT(moves, 0);
  EXPECT_LT(moves, 1000);
  // A refused move leaves the frame complete, unlike a refused make, since the thing can be drawn
  // where it was.
  EXPECT_TRUE(spread.Complete());

  Window window({.size = kScreen, .offscreen = true});
  window.PollEvents();
  spread.Begin(kScreen, 1);
  spread.AddSprite(Plain(kBlue), {}, kEverything, kWhite);
  makes(spread, 1000);
  EXPECT_FALSE(window.Present(spread));
  EXPECT_TRUE(window.Held());
  EXPECT_THAT(window.Capture(spread)->GetPixel(50, 50), IsColor(kBlue));
}

TEST(StoreLayout, APageTakesFreeRoomThenTheLeastWorthThenSmallerNeededOnes) {
  constexpr PixelArea kStore{0, 0, 30, 10};
  constexpr PixelArea kLeft{0, 0, 10, 10};
  constexpr PixelArea kMiddle{10, 0, 10, 10};
  constexpr PixelArea kRight{20, 0, 10, 10};
  // In each page the flag marks one that is needed, and the number is its worth. Free room wins
  // even over an unneeded page; in a full store 3 goes before 5, while the needed page stays
  // despite its 1; among needed ones the 2 by 2 page gives way rather than the 10 by 9; needed
  // pages of equal size yield no place.
  const std::pair<std::vector<StoredPage>, std::optional<PixelArea>> cases[] = {
      {{{kLeft}}, kMiddle},
      {{{kLeft, false, 5}, {kMiddle, true, 1}, {kRight, false, 3}}, kRight},
      {{{kLeft, true}, {{10, 0, 10, 9}, true}, {{20, 0, 2, 2}, true}}, kRight},
      {{{kLeft, true}, {kMiddle, true}, {kRight, true}}, std::nullopt},
  };
  for (const auto& [pages, place] : cases) EXPECT_EQ(FindPlace(kStore, pages, 10, 10), place);
  EXPECT_FALSE(FindPlace(kStore, {}, 10, 11));
}

TEST_F(Drawing, PagesShareTheStoreAndOverflowIntoTexturesOfTheirOwn) {
  const Texture& page = *LoadSprite("split")->texture;
  // A store with room for one page, then for two. Green is drawn first and the second frame needs
  // both pages, so with one place, one of them must get a texture of its own.
  for (const float places : {1.0f, 2.0f}) {
    Window window({.size = kScreen,
                   .offscreen = true,
                   .pageStoreSize = {places * page.Width(), 1.0f * page.Height()}});
    ShowOnly(LoadSprite("green"));
    window.Capture(list);
    ShowOnly(LoadSprite("split"));
    Add(LoadSprite("green"), {{-50, -50}, {50, 0}});
    const auto shot = window.Capture(list);
    EXPECT_THAT(shot->GetPixel(50, 10), IsColor(kRed));
    EXPECT_THAT(shot->GetPixel(50, 75), IsColor(kGreen));
  }
}

TEST_F(Drawing, PagesBeyondTheBudgetAreDroppedAndComeBack) {
  // Room for exactly one page, so each picture must push out the page of the one before, and the
  // third has to bring split back.
  Window window({.size = kScreen, .offscreen = true, .textureBudgetBytes = kPageBytes});
  for (const auto& [name, color] : {std::pair{"split", kRed}, {"green", kGreen}, {"split", kRed}}) {
    ShowOnly(LoadSprite(name));
    EXPECT_THAT(window.Capture(list)->GetPixel(50, 10), IsColor(color));
    EXPECT_EQ(window.TextureBytes(), kPageBytes);
  }

  // One frame may need more than the budget.
  Add(LoadSprite("green"), {{-50, -50}, {50, 0}});
  const auto shot = window.Capture(list);
  EXPECT_THAT(shot->GetPixel(50, 10), IsColor(kRed));
  EXPECT_THAT(shot->GetPixel(50, 90), IsColor(kGreen));
}

}  // namespace
}  // namespace engine
