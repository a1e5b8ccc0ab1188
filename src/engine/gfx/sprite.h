#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Texture;

/// A named part of a texture. Cheap to copy and to keep: the pixels are loaded when it is drawn and
/// dropped when it has not been for a while. An empty sprite draws nothing.
class Sprite {
 public:
  struct Data {
    std::string name;
    std::shared_ptr<Texture> texture;  ///< None for a solid colour.
    Rect uv;                           ///< From 0 to 1, with `min` at the top left.
    Vec2 size;                         ///< In canvas units.
    Insets border;                     ///< The nine-slice border, in canvas units.
    Rect core;  ///< An opaque part, from (0, 0) at the bottom left to (1, 1). May be empty.
  };

  Sprite() = default;
  explicit Sprite(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  /// The whole of `texture`, one canvas unit to a pixel.
  static Sprite FromTexture(std::shared_ptr<Texture> texture, std::string name);

  explicit operator bool() const { return data_ != nullptr; }
  const Data* operator->() const { return data_.get(); }
  bool operator==(const Sprite&) const = default;

  /// The opacity at `point`, which runs from (0, 0) at the bottom left to (1, 1) at the top right.
  float AlphaAt(Vec2 point) const;

 private:
  std::shared_ptr<const Data> data_;
};

/// The sprite at the resource `path`, or an empty one.
/// Where the asset build lists its sprites, by path.
inline constexpr std::string_view kSpriteManifest = "sprites.json";

Sprite FindSprite(std::string_view path);

/// As `FindSprite`, for a sprite that should be there: a missing one is logged, once.
Sprite LoadSprite(std::string_view path);

/// The paths, from `folder` on, of all sprites under it, in alphabetical order.
std::vector<std::string> SpriteNamesIn(const std::string& folder);

/// A plain white square, for solid colours.
Sprite WhiteSprite();

}  // namespace engine
