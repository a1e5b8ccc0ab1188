#pragma once

#include "ad_scenes/dialog_game_over_ads.h"
#include "ad_scenes/recording_level_gui.h"

namespace pellora {

/// The plain screen: a board and nothing else, on which playing on after a loss is free.
class LevelGuiAds2 : public RecordingLevelGui {
 public:
  /// The newest one.
  static inline Handle<LevelGuiAds2> Instance;

  int layoutId = 20039;
  using RecordingLevelGui::tileIds;

  /// Faces by kind, set before the screen is first shown. With none, the game's own are used.
  std::vector<Sprite> tiles;

  void NewGame() override { Play(layoutId); }
  void NextBoard() override;

 private:
  void Build() override;
  void Awake() override;
  void BeginLevel() override;

  Handle<DialogGameOverAds> dlgOver;
};

}  // namespace pellora
