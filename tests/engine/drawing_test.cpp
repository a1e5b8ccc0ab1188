#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/context.h"
#include "engine/core/resources.h"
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

MATCHER_P(IsColor, wanted, "") {
  *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a;
  return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) +
             std::abs(arg.a - wanted.a) <
         0.03f;
}

Sprite Plain(Color color) {
  return Sprite::FromTexture(std::make_shared<Texture>(4, 4, color), "");
}

/// Three 64x64 pages. That of "split" is red above and clear below.
class Drawing : public testing::Test {
 protected:
  static constexpr std::size_t kPageBytes = 64 * 64 * 4;

  Drawing() {
    log::Reset();
    context.Provide<ResourceFolder>(folder.Path());
    Texture split(64, 64);
    for (int i = 0; i < 64 * 32; ++i) split.SetPixel(i % 64, i / 64, kRed);
    split.SavePng(folder.PathOf("split.png"));
    Texture(64, 64, kGreen).SavePng(folder.PathOf("green.png"));
    folder.Write("broken.png", "not a picture");
    folder.Write("sprites.json", R"({
      "pages": [{"file": "split.png", "width": 64, "height": 64},
                {"file": "green.png", "width": 64, "height": 64, "opaque": true},
                {"file": "broken.png", "width": 64, "height": 64}],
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
  EXPECT_EQ(LoadSprite("split").AlphaAt({0.5f, 0.9f}), 1);
  EXPECT_EQ(LoadSprite("split").AlphaAt({0.5f, 0.1f}), 0);
  EXPECT_EQ(LoadSprite("split").AlphaAt({1.5f, 0.9f}), 0);
  EXPECT_EQ(LoadSprite("lower").AlphaAt({0.5f, 0.9f}), 0);
  EXPECT_FALSE(FindSprite("stray"));
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(LoadSprite("nowhere"));
    EXPECT_EQ(LoadSprite("broken").AlphaAt({0.5f, 0.5f}), 0);
  }
  EXPECT_EQ(support::TimesLogged("nowhere"), 1);
  EXPECT_EQ(support::TimesLogged("broken.png"), 1);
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
  EXPECT_THAT(loaded->GetPixelBilinear(0.5f, 0.5f), IsColor(Color{0.5f, 0, 0.5f, 0.75f}));
  EXPECT_THAT(loaded->GetPixelBilinear(-3, NAN), IsColor(kRed));
  EXPECT_FALSE(Texture::FromBytes("<html>"));
  EXPECT_FALSE(texture.SavePng(folder.PathOf("no/such/folder.png")));
}

TEST_F(Drawing, AQuadJoinsAnEarlierBatchOnlyWhenThatCannotBeSeen) {
  const Sprite body = Plain(kRed);
  const Sprite face = Plain(kBlue);
  for (const float x : {-30.f, 0.f, 30.f}) {
    Add(body, Rect::Around({x, 0}, {20, 20}));
    Add(face, Rect::Around({x, 0}, {10, 10}));
  }
  Add(body, Rect::Around({15, 0}, {6, 6}));
  EXPECT_EQ(list.Batches().size(), 2u);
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

  // None of these hides the others: see-through, faded, turned, clipped.
  Add(sprite, kEverything);
  Add(sprite, kEverything);
  Add(LoadSprite("green"), kEverything, kWhite.WithAlpha(0.9f));
  list.AddSprite(WhiteSprite(), Affine::From({}, 45, {1, 1}), kEverything, kWhite);
  list.PushClip(Rect::Around({}, {90, 100}));
  Add(WhiteSprite(), kEverything);
  list.PopClip();
  EXPECT_EQ(list.QuadCount(), 5u);

  Add(LoadSprite("green"), kEverything);
  EXPECT_EQ(list.QuadCount(), 1u);
}

TEST_F(Drawing, AWindowDrawsUprightBlendedAndClipped) {
  Window window({.size = kScreen, .offscreen = true});
  Add(WhiteSprite(), kEverything, kBlue);
  Add(LoadSprite("broken"), kEverything);
  Add(LoadSprite("split"), {{-50, -20}, {-10, 20}});
  Add(LoadSprite("split"), {{-50, -48}, {-40, -38}});
  Add(WhiteSprite(), {{0, 30}, {20, 50}}, kRed.WithAlpha(0.5f));
  list.AddSprite(Plain(kGreen), {}, {{30, 30}, {50, 50}}, kWhite, Blend::Additive);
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

TEST_F(Drawing, APreloadedPageIsTakenOverWithoutBeingDrawn) {
  Window window({.size = kScreen, .offscreen = true, .preload = {"green"}});
  window.Present(list);
  for (int tries = 0; tries < 1000 && window.TextureBytes() == 0; ++tries) window.PollEvents(0.01f);
  folder.Write("green.png", "no longer needed");
  ShowOnly(LoadSprite("green"));
  EXPECT_THAT(window.Capture(list)->GetPixel(50, 50), IsColor(kGreen));
}

TEST_F(Drawing, AFrameGoesWithoutAStreamedPageAndIsDrawnAgainOnceItHasArrived) {
  Window window({.size = kScreen, .offscreen = true});
  window.PollEvents();
  const Sprite green = LoadSprite("green");
  green->texture->streamed = true;
  ShowOnly(green);
  EXPECT_TRUE(window.Present(list));
  EXPECT_EQ(window.TextureBytes(), 0);

  for (int tries = 0; tries < 1000 && window.TextureBytes() == 0; ++tries) window.PollEvents(0.01f);
  EXPECT_TRUE(window.Present(list));
  EXPECT_FALSE(window.Present(list));
}

TEST_F(Drawing, PagesBeyondTheBudgetAreDroppedAndComeBack) {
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
