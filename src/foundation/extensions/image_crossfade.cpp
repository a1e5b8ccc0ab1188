/*
 * Lays the new sprite over the image as a temporary child, and blends the two alphas in opposite
 * directions.
 */
#include "foundation/extensions/image_crossfade.h"

namespace pellora::ImageDOCrossfade {

Tween DOCrossfadeImage(Image& image, Sprite to, float duration, Action OnComplete) {
  Image& incoming = image.object().AddChild("TempCloneChild", Stretched()).Add<Image>(to);
  incoming.fit = image.fit;
  SetAlpha(incoming, 0);

  const auto blend = [&image, &incoming](float progress) {
    SetAlpha(image, 1 - progress);
    SetAlpha(incoming, progress);
  };
  return tween::Number(incoming, 0, 1, duration, blend)
      .OnComplete([&image, &incoming, OnComplete = std::move(OnComplete)] {
        image.sprite = incoming.sprite;
        // The blend has faded the image out by now, so it must take over the child's alpha before
        // that is destroyed.
        SetAlpha(image, GetAlpha(incoming));
        incoming.object().Destroy();
        if (OnComplete) OnComplete();
      });
}

}  // namespace pellora::ImageDOCrossfade
