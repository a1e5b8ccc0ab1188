#pragma once

#include "engine/ui/input_field.h"
#include "foundation/dialog/base_dialog.h"

namespace pellora {

/// Sends a gift code to the server. A refusal comes as a toast; a gift restarts the game.
class DialogGiftCode final : public BaseDialog<DialogGiftCode> {
 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override;

  void Redeem();

  Handle<InputField> inputField;
  Handle<Button> btnYes;
};

}  // namespace pellora
