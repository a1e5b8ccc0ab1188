#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/context.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 2;

/// Clear pixels around each glyph, into which its edge fades.
constexpr int kMargin = 1;

constexpr std::array kRasterSizes = {16, 20, 26, 32, 40, 50, 64, 80, 100, 128, 160, 200};

/// Small letters are drawn from half as many pixels again; large ones have enough with a few more.
constexpr float kOversampling = 1.5f;
constexpr float kMostExtraPixels = 16;

constexpr float kLargestSpread = 0.5f;
constexpr int kSpreadStepsPerPixel = 2;

bool IsOnEdge(const Coverage& ink, int x, int y) {
  constexpr int kFull = 255;
  if (x == 0 || y == 0 || x == ink.width - 1 || y == ink.height - 1) return true;
  const std::uint8_t* const at = &ink.values[y * ink.width + x];
  return at[0] < kFull || at[-1] < kFull || at[1] < kFull || at[-ink.width] < kFull ||
         at[ink.width] < kFull;
}

/// The shape that a round pen of `radius` pixels leaves when it is run along the letter's edge.
Coverage Spread(const Coverage& ink, float radius) {
  const int reach = static_cast<int>(std::ceil(radius)) + 1;
  const int side = 2 * reach + 1;

  // How far inside the pen each pixel lies. The part of a pixel that the ink covers adds to that,
  // which is what keeps the result as smooth as the letter.
  std::vector<int> pen;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x)
      pen.push_back(std::lround((radius - std::hypot(x, y)) * 255));
  }

  Coverage grown{ink.width + 2 * reach, ink.height + 2 * reach, ink.left - reach, ink.top + reach};
  grown.values.resize(grown.width * grown.height);
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      const int covered = ink.values[y * ink.width + x];
      if (covered == 0) continue;
      if (!IsOnEdge(ink, x, y)) {
        grown.values[(y + reach) * grown.width + x + reach] = covered;
        continue;
      }
      const int* depth = pen.data();
      for (int row = 0; row < side; ++row) {
        std::uint8_t* target = &grown.values[(y + row) * grown.width + x];
        for (int column = 0; column < side; ++column, ++target) {
          const int value = *depth++ + covered;
          if (value > *target) *target = value < 255 ? value : 255;
        }
      }
    }
  }
  return grown;
}

}  // namespace

int GlyphAtlas::RasterSizeFor(float pixels) {
  const float wanted = std::min(pixels * kOversampling, pixels + kMostExtraPixels);
  return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, wanted);
}

std::uint64_t GlyphAtlas::KeyOf(Font font, char32_t letter, int rasterSize, float spread) {
  const std::uint64_t steps =
      std::lround(std::clamp(spread, 0.f, kLargestSpread) * rasterSize * kSpreadStepsPerPixel);
  return steps << 48 | static_cast<std::uint64_t>(rasterSize) << 32 |
         static_cast<std::uint64_t>(font) << 24 | letter;
}

bool GlyphAtlas::Has(Font font, char32_t letter, int rasterSize, float spread) const {
  return glyphs_.contains(KeyOf(font, letter, rasterSize, spread));
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(Font font, char32_t letter, int rasterSize,
                                          float spread) {
  return *Get(font, letter, rasterSize, spread, nullptr);
}

const GlyphAtlas::Glyph* GlyphAtlas::FindFor(DrawList& frame, Font font, char32_t letter,
                                             int rasterSize, float spread) {
  return Get(font, letter, rasterSize, spread, &frame);
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(Font font, char32_t letter, int rasterSize, float spread,
                                         DrawList* frame) {
  const std::uint64_t key = KeyOf(font, letter, rasterSize, spread);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) {
    const Glyph& glyph = found->second;
    if (!glyph.sprite || glyph.sprite->texture == pages_.back() || (frame && !frame->MayMove())) {
      return &glyph;
    }
    // Packing may start a page and drop the oldest, with this entry.
    Glyph renewed = Renewed(glyph);
    return &(glyphs_[key] = std::move(renewed));
  }
  if (frame && !frame->MayMake()) return nullptr;
  const auto steps = key >> 48;

  Coverage coverage = AppLocal<Typefaces>().Rasterize(font, letter, rasterSize);
  if (steps > 0 && !coverage.values.empty()) {
    coverage = Spread(coverage, static_cast<float>(steps) / kSpreadStepsPerPixel);
  }
  Glyph glyph = Pack(coverage, rasterSize);
  return &(glyphs_[key] = std::move(glyph));
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const Coverage& coverage, int rasterSize) {
  const int width = coverage.width + 2 * kMargin;
  const int height = coverage.height + 2 * kMargin;
  if (coverage.values.empty() || width > kPageSide || height > kPageSide) return {};
  if (shelf_.used + width > kPageSide) shelf_ = {.top = shelf_.top + shelf_.height};
  if (pages_.empty() || shelf_.top + height > kPageSide) StartPage();

  // The clear margin is written too, since a page that is used again keeps its old letters.
  const std::shared_ptr<Texture>& page = pages_.back();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int inkX = x - kMargin;
      const int inkY = y - kMargin;
      const bool inked = inkX >= 0 && inkY >= 0 && inkX < coverage.width && inkY < coverage.height;
      page->SetPixel(
          shelf_.used + x, shelf_.top + y,
          Pixel{255, 255, 255,
                inked ? coverage.values[inkY * coverage.width + inkX] : std::uint8_t{0}});
    }
  }
  page->Apply();

  const auto point = [](int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)};
  };
  const Vec2 size = point(width, height);
  const Vec2 corner = point(shelf_.used, shelf_.top);
  const Vec2 bottomLeft = point(coverage.left - kMargin, coverage.top + kMargin - height);
  shelf_.used += width;
  shelf_.height = std::max(shelf_.height, height);
  return {Sprite(std::make_shared<Sprite::Data>(Sprite::Data{
              .texture = page, .uv = {corner / kPageSide, (corner + size) / kPageSide}})),
          {bottomLeft / rasterSize, (bottomLeft + size) / rasterSize}};
}

GlyphAtlas::Glyph GlyphAtlas::Renewed(const Glyph& glyph) {
  const std::shared_ptr<Texture> from = glyph.sprite->texture;
  const Rect uv = glyph.sprite->uv;
  const int left = static_cast<int>(std::lround(uv.min.x * kPageSide));
  const int top = static_cast<int>(std::lround(uv.min.y * kPageSide));
  Coverage coverage{static_cast<int>(std::lround(uv.Width() * kPageSide)) - 2 * kMargin,
                    static_cast<int>(std::lround(uv.Height() * kPageSide)) - 2 * kMargin};
  const Pixel* const pixels = from->Pixels().data();
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      coverage.values.push_back(pixels[(top + kMargin + y) * kPageSide + left + kMargin + x].a);
    }
  }
  // Only the place on the page changes: the box stays. Packing may start a page and drop the one
  // that the letter lay on, and `glyph` with it.
  const Rect box = glyph.box;
  Glyph renewed = Pack(coverage, 1);
  renewed.box = box;
  return renewed;
}

void GlyphAtlas::StartPage() {
  std::shared_ptr<Texture> reused;
  if (pages_.size() == kMostPages) {
    std::erase_if(glyphs_, [this](const auto& entry) {
      return entry.second.sprite && entry.second.sprite->texture == pages_.front();
    });
    reused = std::move(pages_.front());
    pages_.pop_front();
  }
  // A page that nothing else draws from any more is filled again, so that no texture needs making
  // and sending whole to the screen; one that a frame still draws from is left to it.
  if (!reused || reused.use_count() > 1) {
    reused = std::make_shared<Texture>(kPageSide, kPageSide, kWhite.WithAlpha(0));
  }
  pages_.push_back(std::move(reused));
  shelf_ = {};
}

}  // namespace engine
