#pragma once

#include "foundation/dialog/base_dialog.h"

namespace pellora {

/// Asks for a rating in the store. A player who goes there is never asked again.
class DialogRateUs final : public BaseDialog<DialogRateUs> {
 private:
  void Build() override;
  void Awake() override;

  void Rate();
  void Decline();

  Handle<Button> btnRate;
  Handle<Button> btnUnRate;
};

}  // namespace pellora
