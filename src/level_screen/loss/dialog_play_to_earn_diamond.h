#pragma once

#include "engine/ui/text.h"
#include "foundation/dialog/base_dialog.h"

namespace pellora {

/// Tells a player who is short of diamonds that levels earn them, and starts the next.
class DialogPlayToEarnDiamond : public BaseDialog<DialogPlayToEarnDiamond> {
 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override;

  void Play();

  Handle<Button> BtnPlay;
  Handle<Text> TxtLevel;
};

}  // namespace pellora
