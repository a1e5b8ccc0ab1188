#pragma once

#include <vector>

#include "ad_scenes/recording_scene.h"
#include "engine/ui/image.h"

namespace pellora {

class LevelGuiAds2;

/// A plain board that is driven by keys: B changes the background, N the layout, R deals again and
/// S is a super undo.
class AdsFullscreen : public RecordingScene {
  void BuildContent() override;
  void Start() override;
  void Update() override;

  Handle<LevelGuiAds2> levelGui;
  std::vector<Sprite> themes;
  /// Covers the screen, whatever the shapes of the two.
  Handle<Image> background;
  std::size_t bgIndex = 0;
};

}  // namespace pellora
