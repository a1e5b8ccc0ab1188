#pragma once

#include "ad_scenes/recording_scene.h"

// The scenes that start one of the recording level screens.

namespace pellora {

class LevelGuiAds;
class LevelGuiAds2;
class LevelGuiAdsMakeOver;

/// The bakery, painted by triples of the kinds that its hints ask for.
class AdsScene : public RecordingScene {
  void BuildContent() override;
  void Start() override;

  Handle<LevelGuiAds> levelGui;
};

/// A plain board.
class AdsScene2 : public RecordingScene {
  void BuildContent() override;
  void Start() override;

  Handle<LevelGuiAds2> levelGui;
};

/// A room that is made over, an item to a triple.
class AdsSceneMakeOver : public RecordingScene {
  void BuildContent() override;
  void Start() override;

  Handle<LevelGuiAdsMakeOver> levelGui;
};

}  // namespace pellora
