/*
 * Pictures come in two sorts. One in memory owns its pixels: `IMG_Load` decodes a file or bytes,
 * `InPixelFormat` brings them to the layout of `Pixel`, and `CopyOf` packs them into the texture.
 * A page owns only its path and size, so whatever needs its pixels has `ReadPage` deliver them in
 * bands of rows. Edits widen one range of changed rows until `TakeChangedRows` hands it over and
 * empties it.
 */
#include "engine/gfx/texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/gfx/page_file.h"
#include "engine/gfx/surface.h"

namespace engine {
namespace {

// With both sides held to this, width times height is at most 67,108,864 and fits an `int`.
constexpr int kLargestSide = 8192;

/// A page of more pixels than this keeps only every third one, each way, in its mask.
constexpr int kLargestExactMask = 256 * 256;
constexpr int kCoarseMaskStep = 3;

// Atomic, so that textures made on different threads still get different ids.
std::atomic<std::uint64_t> lastId = 0;

/// Holds `value` within 0 to 1, where "not a number" counts as 0.
float Saturate(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// A `fraction` of 1 would land one past the end, hence the `min`: of 4 pixels, 0.5 gives 2, and 1
// gives 4, cut to 3.
int IndexAt(float fraction, int count) {
  return std::min(static_cast<int>(Saturate(fraction) * count), count - 1);
}

// Takes ownership of `loaded`, which may be null after a failed load. The surface it came in is
// freed on each path that does not return it.
Surface InPixelFormat(SDL_Surface* loaded) {
  Surface surface(loaded);
  if (!surface || surface->w > kLargestSide || surface->h > kLargestSide) return nullptr;
  if (surface->format->format == kPixelFormat) return surface;
  return Surface(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
}

std::shared_ptr<Texture> CopyOf(const Surface& surface) {
  if (!surface) return nullptr;
  auto texture = std::make_shared<Texture>(surface->w, surface->h);
  Pixel* const pixels = texture->EditPixels();
  for (int y = 0; y < surface->h; ++y) {
    // Copied row by row because a surface's rows may be padded to its pitch, while the texture's
    // are packed.
    std::copy_n(RowOf(*surface, y), surface->w, pixels + y * surface->w);
  }
  return texture;
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float value) {
    // Adding a half before the cut rounds to the nearest byte: 0.5 becomes 127.5, then 128.
    return static_cast<std::uint8_t>(Saturate(value) * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

Surface SurfaceOf(const Texture& texture) {
  if (!texture.IsPage()) {
    // SDL does not free pixels handed to it this way, so the deleter leaves the texture's own
    // alone.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(texture.Pixels().data()), texture.Width(), texture.Height(),
        sizeof(Pixel) * CHAR_BIT, texture.Width() * sizeof(Pixel), kPixelFormat));
  }
  Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 0, kPixelFormat));
  // Rows of four-byte pixels have no padding here, so a whole band is copied in one run.
  const auto copy = [&surface](int top, int rows, const Pixel* pixels) {
    std::copy_n(pixels, rows * surface->w, static_cast<Pixel*>(surface->pixels) + top * surface->w);
  };
  return surface && ReadPage(texture, copy) ? std::move(surface) : nullptr;
}

// `pixels_` is sized from the clamped members, which works because they are declared, and so
// initialised, before it.
Texture::Texture(int width, int height, Color fill)
    : width_(std::clamp(width, 1, kLargestSide)),
      height_(std::clamp(height, 1, kLargestSide)),
      id_(++lastId),
      pixels_(width_ * height_, Pixel::From(fill)) {}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
  return CopyOf(InPixelFormat(IMG_Load(path.c_str())));
}

std::shared_ptr<Texture> Texture::FromBytes(std::string_view bytes) {
  // SDL takes the size as an `int`, so longer data is refused, not cut.
  if (bytes.empty() || bytes.size() > INT_MAX) return nullptr;
  SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return CopyOf(InPixelFormat(IMG_Load_RW(stream, /*freesrc=*/1)));
}

// `path` must not be empty, since `IsPage` goes by it alone. The one pixel the constructor makes
// is dropped, so `Pixels` is empty.
std::shared_ptr<Texture> Texture::Page(std::string path, int width, int height, bool opaque) {
  auto page = std::make_shared<Texture>(1, 1);
  page->pixels_.clear();
  page->width_ = std::clamp(width, 1, kLargestSide);
  page->height_ = std::clamp(height, 1, kLargestSide);
  page->path_ = std::move(path);
  page->opaque_ = opaque;
  return page;
}

Color Texture::GetPixel(int x, int y) const {
  if (IsPage()) return kClear;
  return pixels_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)].ToColor();
}

Color Texture::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at halves, hence the shift. At width 4, a `u` of 0.5 gives 1.5, an even mix
  // of pixels 1 and 2. A `u` of 0 gives -0.5, which `floor` takes to -1 and `GetPixel` clamps to
  // 0.
  const Vec2 at{Saturate(u) * width_ - 0.5f, Saturate(v) * height_ - 0.5f};
  const int x = static_cast<int>(std::floor(at.x));
  const int y = static_cast<int>(std::floor(at.y));
  return Lerp(Lerp(GetPixel(x, y), GetPixel(x + 1, y), at.x - x),
              Lerp(GetPixel(x, y + 1), GetPixel(x + 1, y + 1), at.x - x), at.y - y);
}

void Texture::SetPixel(int x, int y, Pixel pixel) {
  if (IsPage() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[y * width_ + x] = pixel;
  // An empty range is moved to `y` first, or its 0 would pull in all rows above. Row 5 gives 5 to
  // 6; row 2 after it gives 2 to 6.
  if (changed_.begin == changed_.end) changed_ = {y, y};
  changed_ = {std::min(changed_.begin, y), std::max(changed_.end, y + 1)};
}

Pixel* Texture::EditPixels() {
  changed_ = {0, height_};
  return pixels_.data();
}

Texture::Rows Texture::TakeChangedRows() { return std::exchange(changed_, {}); }

float Texture::AlphaAt(float u, float v) {
  const int x = IndexAt(u, width_);
  const int y = IndexAt(v, height_);
  if (!IsPage()) return GetPixel(x, y).a;
  if (opaque_) return 1;
  // A failed read leaves a mask that is present but empty, so the page counts as clear and is not
  // read again.
  if (!mask_) BuildMask();
  if (mask_->empty()) return 0;
  // Rounded up, as `BuildMask` also samples a last, partial block: 10 pixels at a step of 3 make 4
  // columns.
  const int columns = (width_ + maskStep_ - 1) / maskStep_;
  return (*mask_)[y / maskStep_ * columns + x / maskStep_] / 255.f;
}

// Keeps the alpha of the middle pixel of each block, or of the edge pixel where a block is cut
// short. `y` outlives the callback and goes on where the last band stopped, so bands must arrive
// in order from the top.
void Texture::BuildMask() {
  mask_.emplace();
  maskStep_ = width_ * height_ > kLargestExactMask ? kCoarseMaskStep : 1;
  const int middle = maskStep_ / 2;
  int y = 0;
  const bool read = ReadPage(*this, [&](int top, int rows, const Pixel* pixels) {
    for (; y < height_ && std::min(y + middle, height_ - 1) < top + rows; y += maskStep_) {
      const Pixel* const row = pixels + (std::min(y + middle, height_ - 1) - top) * width_;
      for (int x = 0; x < width_; x += maskStep_) {
        mask_->push_back(row[std::min(x + middle, width_ - 1)].a);
      }
    }
  });
  if (!read) mask_->clear();
  mask_->shrink_to_fit();
}

bool Texture::SavePng(const std::string& path) const {
  const Surface surface = SurfaceOf(*this);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
