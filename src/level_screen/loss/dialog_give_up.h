#pragma once

#include "foundation/dialog/base_dialog.h"
#include "level_screen/loss/loss_warnings.h"

namespace pellora {

/// Leaves or restarts a lost level or daily puzzle, once the player has tapped through the
/// warnings. It takes no life: the game-over dialog behind it has.
class DialogGiveUp : public BaseDialog<DialogGiveUp> {
 public:
  void Show(int collectedGoldenTiles, PlayType playType);

 private:
  void Build() override;
  void Awake() override;

  void Quit();
  void Restart();

  Handle<LossWarnings> warnings;
  Handle<Button> BtnQuit;
  Handle<Button> BtnRestart;
  PlayType dailyQuest = PlayType::Normal;
};

}  // namespace pellora
