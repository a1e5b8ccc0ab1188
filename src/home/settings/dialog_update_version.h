#pragma once

#include "foundation/dialog/base_dialog.h"

namespace pellora {

/// Tells of a newer version, and leads to the store.
class DialogUpdateVersion final : public BaseDialog<DialogUpdateVersion> {
 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override;

  Handle<Button> btnUpdate;
  Handle<Button> btnCancel;
};

}  // namespace pellora
