#pragma once

#include "foundation/dialog/base_dialog.h"

namespace pellora {

/// Explains the weekly board in three pictures that appear one after another.
class DialogWeekScoreInfo final : public BaseDialog<DialogWeekScoreInfo> {
 private:
  bool ClosesOnTouchOutside() const override { return false; }
  void Build() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Rewind(); }

  void Rewind();

  Handle<Object> title;
  Handle<Object> tut1;
  Handle<Object> arrow1;
  Handle<Object> tut2;
  Handle<Object> arrow2;
  Handle<Object> tut3;
  Handle<Object> txtTapToContinue;
  Handle<Object> btnTap;
  Curve ease{{0, 0}, {0.7f, 1.1f}, {1, 1}};
  float animationTime = 0.35f;
  float scale = 1;
  Sequence sequence_;
};

}  // namespace pellora
