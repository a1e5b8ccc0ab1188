#pragma once

#include <SDL.h>

#include <memory>

#include "engine/gfx/texture.h"

// The bridge between textures and SDL, for the engine's own sources.
namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The SDL format that is laid out as `Pixel` is.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

/// The texture's pixels: a view of them while it lives or, for a page, its file decoded afresh.
/// A page that is missing, broken or not of its declared size is logged once, and gives null.
Surface SurfaceOf(const Texture& texture);

inline const Pixel* RowOf(const SDL_Surface& surface, int y) {
  return static_cast<const Pixel*>(surface.pixels) + y * (surface.pitch / sizeof(Pixel));
}

}  // namespace engine
