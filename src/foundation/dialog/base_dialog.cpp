/*
 * Runs a dialog's opening and closing by scaling its panel between 0 and 1. The frame has to be in
 * place before `Awake`, which looks up the backdrop's image and subscribes to the close button
 * just once. Activation starts the opening, while `Hide` deactivates the object only when its
 * tween completes.
 */
#include "foundation/dialog/base_dialog.h"

#include "engine/scene/stage.h"
#include "foundation/dialog/touch_helpers.h"
#include "foundation/kit/kit.h"

namespace pellora {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

Object& DialogBase::SceneRoot() { return Stage::Current().Scene(); }

Object& DialogBase::BuildFrame(const kit::DialogOptions& options) {
  const kit::DialogParts parts = kit::Dialog(object(), options);
  UseFrame(parts.panel, parts.closeButton);
  return parts.panel;
}

void DialogBase::UseFrame(Object& panel, Button* closeButton) {
  kit::Backdrop(object());
  content = panel;
  btnClose = closeButton;
}

void DialogBase::Awake() {
  bgImage = object().Get<Image>();
  if (ClosesOnTouchOutside()) {
    object().Add<TouchOutsideDialog>().OnTouchOutside.Subscribe(*this, [this] { Hide(); });
  }
  if (btnClose) {
    btnClose->onClick.Subscribe(*this, [this] {
      bgImage->SetEnabled(false);
      Hide();
    });
  }
}

void DialogBase::OnEnable() {
  bgImage->SetEnabled(true);
  isShowing_ = true;
  content->SetScale(0);
  // A closing tween may be left over if the object was deactivated midway; it would shrink the
  // panel and deactivate the dialog again.
  pop_.Kill();
  pop_ = tween::Scale(content, 1, kPopSeconds);
  if (shield_) shield_->Destroy();
}

void DialogBase::Hide() {
  isShowing_ = false;
  if (!shield_) shield_ = kit::Shield(object());
  pop_.Kill();
  pop_ = tween::Scale(content, 0, kPopSeconds).OnComplete([this] {
    SetActive(false);
    if (shield_) shield_->Destroy();
  });
}

}  // namespace pellora
