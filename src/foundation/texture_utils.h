#pragma once

#include "engine/gfx/texture.h"
#include "platform/engine_names.h"

namespace pellora::TextureUtils {

/// A copy of `source` at another size, each pixel sampled at its corner.
std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight);

}  // namespace pellora::TextureUtils
