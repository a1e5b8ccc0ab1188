#pragma once

#include <functional>

#include "engine/gfx/texture.h"

namespace engine {

/// Is handed `rows` rows of a page, from the row `top` on.
using StripReader = std::function<void(int top, int rows, const Pixel* pixels)>;

/// What a frame waits for is unpacked on all cores; what it does not wait for leaves them to it.
enum class Cores { All, One };

/// Unpacks the page (see docs/assets.md) a strip at a time, so that it is never in memory whole. A
/// file that is missing, broken or of another size is logged once, and gives false. Any thread.
bool ReadPage(const Texture& page, const StripReader& read, Cores cores = Cores::All);

/// A side of a page that is halved so often.
inline int Halved(int side, int halvings) { return ((side - 1) >> halvings) + 1; }

/// As `ReadPage`, for the page halved up to four times.
bool ReadHalvedPage(const Texture& page, int halvings, const StripReader& read,
                    Cores cores = Cores::All);

}  // namespace engine
