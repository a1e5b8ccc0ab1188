#pragma once

#include "foundation/dialog/base_dialog.h"

namespace pellora {

/// A notice with a continue button. However it is dismissed, what its opener asked for follows.
class DialogPurchaseConfirm final : public BaseDialog<DialogPurchaseConfirm> {
 public:
  enum class Notice { Purchase, Disconnect };

  explicit DialogPurchaseConfirm(Notice notice = Notice::Purchase) : notice_(notice) {}

  void Show(Action afterwards = {});

  /// Runs the action given to `Show`, once, as the panel starts to shrink.
  void Hide() override;

 private:
  void Build() override;
  void Awake() override;

  Handle<Button> btnContinue;
  Action onHide;
  Notice notice_;
};

}  // namespace pellora
