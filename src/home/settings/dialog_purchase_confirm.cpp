/*
 * Shows one of two notices, for a finished purchase or a lost connection, and runs a follow-up
 * action once it is dismissed. `Show` stores the action and `Hide` takes it out again and calls
 * it. The kind of notice is fixed by the constructor, since `Build` picks title, colours, picture
 * and text from it.
 */
#include "home/settings/dialog_purchase_confirm.h"

#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"

namespace pellora {

void DialogPurchaseConfirm::Build() {
  const bool purchase = notice_ == Notice::Purchase;
  Object& panel = BuildFrame(
      {.title = purchase ? "Thank You!" : "Disconnected", .size = {600, 680}, .closable = false});
  kit::Halo(panel, "halo", {0, 110}, 340,
            purchase ? palette::kReward.light : palette::kNeutral.light);
  kit::Picture(panel, "picture", purchase ? "settings/purchase" : "settings/disconnected",
               {.at = {0, 110}});
  if (purchase) kit::Sparkle(panel.AddChild("sparkle", {.at = {0, 110}}), {380, 240});
  kit::Body(panel, "message",
            {.text = purchase ? "Your purchase is complete. Enjoy!"
                              : "The connection was lost, and this match with it.",
             .at = {0, -80},
             .size = {500, 96}});
  btnContinue = kit::Button(panel, "btnContinue", {.label = "Continue", .at = {0, -210}});
}

void DialogPurchaseConfirm::Awake() {
  BaseDialog::Awake();
  btnContinue->onClick.Subscribe(*this, [this] { Hide(); });
}

// There is room for one action only. A call while the notice is still showing replaces the earlier
// action, which then does not run.
void DialogPurchaseConfirm::Show(Action afterwards) {
  // One that is on its way out starts over.
  if (!IsShowing()) SetActive(false);
  SetActive(true);
  onHide = std::move(afterwards);
}

void DialogPurchaseConfirm::Hide() {
  BaseDialog::Hide();
  // The member is emptied before the call, so a second `Hide` finds nothing to run, and an action
  // that calls `Show` again can store a new one without losing it.
  if (const Action afterwards = std::exchange(onHide, {})) afterwards();
}

}  // namespace pellora
