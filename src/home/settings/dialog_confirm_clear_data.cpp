/*
 * Asks for a confirmation and then resets the saved player. "Keep" only closes the dialog, while
 * "Clear" runs `ClearData`, which restores an empty account, saves it and goes back to the splash
 * scene.
 */
#include "home/settings/dialog_confirm_clear_data.h"

#include "engine/scene/stage.h"
#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "state/prefs/player_pref.h"

namespace pellora {

void DialogConfirmClearData::Build() {
  Object& panel = BuildFrame({.title = "Clear Data?", .size = {600, 700}});
  kit::Halo(panel, "halo", {0, 128}, 320, palette::kWarn.light);
  kit::Picture(panel, "picture", "settings/clear_data", {.at = {0, 128}});
  kit::Body(panel, "message",
            {.text = "Your levels, coins, diamonds, boosters and buildings will be gone for good.",
             .at = {0, -74},
             .size = {490, 130}});
  btnYes =
      kit::Button(panel, "btnYes",
                  {.label = "Clear", .tone = Tone::Warn, .at = {-132, -224}, .size = {246, 108}});
  btnNo = kit::Button(panel, "btnNo", {.label = "Keep", .at = {132, -224}, .size = {246, 108}});
}

void DialogConfirmClearData::Awake() {
  BaseDialog::Awake();
  btnYes->onClick.Subscribe(*this, [this] { ClearData(); });
  btnNo->onClick.Subscribe(*this, [this] { SetActive(false); });
}

void DialogConfirmClearData::ClearData() {
  // The cleared account must be the newer one, or the server would bring the old one back.
  PlayerPref& player = PlayerPref::Instance();
  // Kept aside because the restore replaces the player's data, and the count must go on from the
  // old account's. If that stood at 41, the cleared account is saved with 42.
  const int sequence = player.Sequence;
  player.Restore(std::nullopt);
  player.Sequence = sequence;
  AddTo(player.Sequence, 1);
  PlayerPref::Save();
  // Comes after the save, so that the restarted game loads the cleared account.
  Stage::Current().LoadScene(SceneIndex::Splash);
}

}  // namespace pellora
