#pragma once

#include "foundation/dialog/base_dialog.h"

namespace pellora {

/// Asks before the account is cleared, here and on the server, and the game starts over.
class DialogConfirmClearData final : public BaseDialog<DialogConfirmClearData> {
 private:
  void Build() override;
  void Awake() override;

  void ClearData();

  Handle<Button> btnYes;
  Handle<Button> btnNo;
};

}  // namespace pellora
