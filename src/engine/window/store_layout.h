#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

/// Whole pixels of a texture, from the top left.
struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int Count() const { return width * height; }
  bool Overlaps(const PixelArea& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }
  bool operator==(const PixelArea&) const = default;
};

/// A page that lies in the store, the one large texture that the pages share.
struct StoredPage {
  PixelArea area;
  bool needed = false;      ///< By the frame that is being drawn.
  std::uint64_t worth = 0;  ///< Of keeping it, compared with the others.
};

/// The place for a page of that size which pushes out the least. A needed page is pushed out only
/// by a larger one, so a frame that stores its pages from the largest down ends with all of them.
/// Nothing when there is no such place.
std::optional<PixelArea> FindPlace(const PixelArea& store, std::span<const StoredPage> pages,
                                   int width, int height);

}  // namespace engine
