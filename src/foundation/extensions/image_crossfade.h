#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "platform/engine_names.h"

namespace pellora::ImageDOCrossfade {

/// Fades `image` over to the sprite `to`. Crossfades on one image run side by side, and the one
/// that ends last leaves its sprite. Pass the completion here: the tween's own is taken.
Tween DOCrossfadeImage(Image& image, Sprite to, float duration, Action OnComplete = {});

inline float GetAlpha(const Image& image) { return image.color.a; }
inline void SetAlpha(Image& image, float alpha) { image.color.a = alpha; }

}  // namespace pellora::ImageDOCrossfade
