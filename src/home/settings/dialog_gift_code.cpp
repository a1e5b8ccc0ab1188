/*
 * Takes a code from the player and passes it to the server. The field gets the focus as the dialog
 * opens, and the button leads to `Redeem`, which sends one message and does not wait for a reply.
 * The dialog stays open after sending, so another code can be typed after a refusal.
 */
#include "home/settings/dialog_gift_code.h"

#include "foundation/kit/kit.h"
#include "home/settings/server_gate.h"

namespace pellora {
namespace {

constexpr int kLongestCode = 64;

}  // namespace

void DialogGiftCode::Build() {
  Object& panel = BuildFrame({.title = "Gift Code", .size = {600, 720}});
  kit::Halo(panel, "halo", {0, 140}, 320);
  kit::Picture(panel, "picture", "settings/gift_code", {.at = {0, 140}});
  kit::Body(panel, "message", {.text = "Have a code? Trade it for a gift!", .at = {0, -18}});
  inputField = kit::Picture(panel, "inputField", "ui/input", {.at = {0, -104}, .size = {480, 84}})
                   .object()
                   .Add<InputField>();
  // Limits the typing in the field itself; `Redeem` does not check the length again.
  inputField->characterLimit = kLongestCode;
  inputField->placeholder->SetText(Localize("Enter your code"));
  btnYes = kit::Button(panel, "btnYes", {.label = "Redeem", .at = {0, -234}});
}

void DialogGiftCode::Awake() {
  BaseDialog::Awake();
  btnYes->onClick.Subscribe(*this, [this] { Redeem(); });
}

void DialogGiftCode::OnEnable() {
  BaseDialog::OnEnable();
  inputField->Activate();
}

void DialogGiftCode::Redeem() {
  // Comes before the send, which uses the connection without a check of its own.
  if (!RequireServer()) return;
  ConnectionManager::Instance->Send(CSGiftCode{.giftCode = inputField->GetText()});
}

}  // namespace pellora
