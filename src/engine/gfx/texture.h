#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// A colour as it is stored: a byte to a channel, with straight alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel From(Color color);
  Color ToColor() const;
  bool operator==(const Pixel&) const = default;
};

/// A picture that can be drawn, with pixel (0, 0) at the top left. It is either held in memory,
/// where it can be read and changed, or is a page: a file that is read whenever a window needs it.
class Texture {
 public:
  /// A picture in memory, of one colour.
  Texture(int width, int height, Color fill = kClear);

  /// A picture in memory, or null when the file or the bytes hold none of a reasonable size.
  static std::shared_ptr<Texture> FromFile(const std::string& path);
  static std::shared_ptr<Texture> FromBytes(std::string_view bytes);

  /// The page in the file at `path`, which is not opened yet.
  static std::shared_ptr<Texture> Page(std::string path, int width, int height, bool opaque);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsPage() const { return !path_.empty(); }

  /// Whether it is known to have no see-through pixel.
  bool Opaque() const { return opaque_; }

  /// Beyond the edge, the nearest pixel. A page reads as clear.
  Color GetPixel(int x, int y) const;

  /// The colour between pixels; `u` and `v` run from 0 to 1 over the picture.
  Color GetPixelBilinear(float u, float v) const;

  /// Does nothing beyond the edge or on a page. The change is shown after `Apply`.
  void SetPixel(int x, int y, Color color) { SetPixel(x, y, Pixel::From(color)); }
  void SetPixel(int x, int y, Pixel pixel);
  void Apply() { ++revision_; }

  /// The opacity at `u`, `v`. A page is read once for this, and a coarse mask of it is kept.
  float AlphaAt(float u, float v);

  bool SavePng(const std::string& path) const;

  /// Hands the pixels, row after row, to whoever reads or fills them all at once. Empty for a page.
  const std::vector<Pixel>& Pixels() const { return pixels_; }
  Pixel* EditPixels();

  /// Never the same for two textures of a process.
  std::uint64_t Id() const { return id_; }

  /// Goes up with each `Apply`.
  std::uint64_t Revision() const { return revision_; }

  struct Rows {
    int begin = 0;
    int end = 0;
  };

  /// The rows that were changed since the last call.
  Rows TakeChangedRows();

  /// Where a page's pixels are.
  const std::string& Path() const { return path_; }

 private:
  void BuildMask();

  int width_;
  int height_;
  std::uint64_t id_;
  std::uint64_t revision_ = 0;
  std::vector<Pixel> pixels_;
  Rows changed_;

  std::string path_;
  bool opaque_ = false;
  std::optional<std::vector<std::uint8_t>> mask_;
  int maskStep_ = 1;
};

}  // namespace engine
