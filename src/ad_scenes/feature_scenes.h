#pragma once

#include "ad_scenes/recording_scene.h"
#include "engine/rig/rig.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

// The scenes that run one piece of the real game by itself, with no UI owner.

namespace pellora {

class DialogPvpComplete;
class LevelGui;
class LuckyWinGroup;

/// The player's current level, with coins enough for any booster. As there are no dialogs, a win
/// leads to the next level and a loss to another try.
class NewScene : public RecordingScene {
  void BuildContent() override;
  void Start() override { StartRoutine(PlayLevels()); }

  Routine PlayLevels();

  Handle<LevelGui> levelGui;
  /// The level's background, before the level.
  Handle<Image> still_;
};

/// A chest that opens at the press of a button.
class GameScene : public RecordingScene {
  void BuildContent() override;
  void Start() override;

  Handle<Rig> skeleton;
  Handle<Button> btnRun;
};

/// The lucky chain.
class LuckyWinScene : public RecordingScene {
  void BuildContent() override;

  Handle<LuckyWinGroup> luckyWinGroup;
};

/// The result of a match: a win, a loss and a draw in turn, each until it is closed.
class SampleScene : public RecordingScene {
 public:
  /// The dialog shows itself.
  void ShowDialog() {}

 private:
  void BuildContent() override;
  void Start() override { StartRoutine(ShowResults()); }

  Routine ShowResults();

  Handle<DialogPvpComplete> dlgPvpComplete;
};

}  // namespace pellora
