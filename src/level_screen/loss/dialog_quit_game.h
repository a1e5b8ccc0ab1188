#pragma once

#include "foundation/dialog/base_dialog.h"
#include "level_screen/loss/loss_warnings.h"

namespace pellora {

/// Leaves a level in play, or a match, for a life, once the player has tapped through the warnings.
class DialogQuitGame : public BaseDialog<DialogQuitGame> {
 public:
  void Show(int collectedGoldenTiles, PlayType levelKind);

 private:
  void Build() override;
  void Awake() override;

  void Quit();

  Handle<LossWarnings> warnings;
  Handle<Button> BtnQuit;
  PlayType playType = PlayType::Normal;
};

}  // namespace pellora
