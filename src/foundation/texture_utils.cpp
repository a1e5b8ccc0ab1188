/*
 * Resizes a texture by sampling the source bilinearly for each target pixel.
 */
#include "foundation/texture_utils.h"

namespace pellora::TextureUtils {

std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
  auto scaled = std::make_shared<Texture>(targetWidth, targetHeight);
  for (int y = 0; y < targetHeight; ++y) {
    for (int x = 0; x < targetWidth; ++x) {
      // At a target width of 4, x samples at 0, 0.25, 0.5 and 0.75. The cast keeps the division
      // from truncating to 0.
      scaled->SetPixel(x, y,
                       source.GetPixelBilinear(static_cast<float>(x) / targetWidth,
                                               static_cast<float>(y) / targetHeight));
    }
  }
  scaled->Apply();
  return scaled;
}

}  // namespace pellora::TextureUtils
