/*
 * Asks for a rating under an arc of five stars. `Rate` uses up the remaining prompts, saves and
 * opens the store page, while `Decline` closes the dialog with a toast and leaves the prompt count
 * as it is.
 */
#include "home/settings/dialog_rate_us.h"

#include <cmath>

#include "engine/text/localization.h"
#include "foundation/constants.h"
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "home/gui_manager.h"
#include "platform/web/web.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {

void DialogRateUs::Build() {
  Object& panel = BuildFrame({.title = "Rate Us", .size = {600, 760}});
  kit::Halo(panel, "halo", {0, 140}, 340);
  kit::Picture(panel, "heart", "settings/smile", {.at = {0, 96}});
  // Goes from the outer stars to the middle one, so that each star is added after its outer
  // neighbour and the largest comes last.
  for (const float place : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
    // The middle star has a side of 116 at (0, 236), upright. For place 2 the side is 116 - 28 =
    // 88 at (196, 236 - 76 = 160), turned by -28 degrees, so the stars shrink, drop and lean
    // towards the ends.
    const float side = 116 - 14 * std::abs(place);
    const Vec2 at{place * 98, 236 - 19 * place * place};
    kit::Picture(panel, "star", "icons/star", {at, {side, side}}).object().rotation = place * -14;
  }
  kit::Sparkle(panel.AddChild("sparkle", {.at = {0, 180}}), {460, 200});
  kit::Body(panel, "message",
            {.text = "Do you enjoy Pellora? A rating helps us a lot!",
             .at = {0, -42},
             .size = {460, 96}});
  btnRate = kit::Button(panel, "btnRate", {.label = "Rate", .icon = "icons/star", .at = {0, -158}});
  btnUnRate =
      kit::Button(panel, "btnUnRate",
                  {.label = "Not now", .tone = Tone::Neutral, .at = {0, -270}, .size = {300, 88}});
}

void DialogRateUs::Awake() {
  BaseDialog::Awake();
  btnRate->onClick.Subscribe(*this, [this] { Rate(); });
  btnUnRate->onClick.Subscribe(*this, [this] { Decline(); });
}

void DialogRateUs::Rate() {
  // Setting the count to its maximum, rather than adding one, is what ends the asking for good.
  PlayerPref::Instance().ShowRateCount = RemoteConfigManager::Instance().RateUsModel.maxShowCount;
  // Saved before the store opens, so the answer is kept even if the player does not come back to
  // the game.
  PlayerPref::Save();
  SetActive(false);
  Service<Web>().OpenUrl(Config::STORE_URL);
}

void DialogRateUs::Decline() {
  SetActive(false);
  GUIManager::Instance->ShowToast(Localize("Thanks for your feedback!"));
}

}  // namespace pellora
