/*
 * Builds a prompt to update, wires its two buttons, and settles each time it is enabled whether
 * the player may put it off. Build has to come before Awake and OnEnable, since both reach through
 * the button handles that it fills. Update opens the store page and leaves the dialog standing,
 * while Later closes it.
 */
#include "home/settings/dialog_update_version.h"

#include "engine/core/context.h"
#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "platform/web/web.h"
#include "state/config/remote_config_manager.h"

namespace pellora {

void DialogUpdateVersion::Build() {
  Object& panel = BuildFrame({.title = "New Version", .size = {600, 680}, .closable = false});
  kit::Halo(panel, "halo", {0, 110}, 340);
  kit::Picture(panel, "picture", "settings/update", {.at = {0, 110}});
  kit::Body(
      panel, "message",
      {.text = "A new version of Pellora is waiting for you!", .at = {0, -80}, .size = {460, 96}});
  Object& buttons = kit::Row(panel, "buttons", {.at = {0, -210}, .size = {530, 108}}, 16);
  btnCancel = kit::Button(buttons, "btnCancel",
                          {.label = "Later", .tone = Tone::Neutral, .size = {210, 108}});
  btnUpdate = kit::Button(buttons, "btnUpdate", {.label = "Update", .size = {290, 108}});
}

void DialogUpdateVersion::Awake() {
  BaseDialog::Awake();
  btnUpdate->onClick.Subscribe(*this, [] { Service<Web>().OpenUrl(Config::STORE_URL); });
  btnCancel->onClick.Subscribe(*this, [this] { SetActive(false); });
}

void DialogUpdateVersion::OnEnable() {
  BaseDialog::OnEnable();
  // Decided at every showing, as the remote configuration may have changed since the last one. A
  // forced update takes away the one button here that closes the dialog.
  btnCancel->SetActive(!RemoteConfigManager::Instance().ForceUpdateModel.isForceUpdate);
}

}  // namespace pellora
