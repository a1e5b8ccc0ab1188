/*
 * Makes the parts that both results dialogs share, in three steps so that each subclass can place
 * its own objects between them. The slogan, the reward row and the buttons start hidden and are
 * shown one after another by the presentation.
 */
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "level_screen/results/button_x3.h"
#include "level_screen/results/level_rewards.h"
#include "level_screen/results/slogan_text.h"
#include "level_screen/results/win_dialog.h"

namespace pellora {

void WinDialog::BuildBackdrop() {
  // Starts transparent, as OnEnable fades it up to the alpha of kDim.
  bg = kit::Backdrop(object(), palette::kDim.WithAlpha(0));
  kit::ConfettiRain(object().AddChild("confettiRain", {.anchor = anchor::kTop}));

  const auto addCannon = [this](Anchors side, float direction) {
    Object& cannon = object().AddChild("confetti", {.at = {0, -200}, .anchor = side});
    kit::Confetti(cannon, direction).settings.loop = false;
  };
  // The directions mirror each other, 180 - 62 = 118, so the cannons on the two sides fire
  // symmetrically. Each fires without looping.
  addCannon(anchor::kLeft, 62);
  addCannon(anchor::kRight, 118);
}

void WinDialog::BuildHeadline(Object& parent, Vec2 sloganAt, Vec2 rewardsAt) {
  slogan = parent.AddChild("slogan", {.at = sloganAt, .size = {650, 204}}).Add<SloganText>();
  slogan->SetActive(false);
  levelRewards = parent.AddChild("levelRewards", {.at = rewardsAt}).Add<LevelRewards>();
  levelRewards->SetActive(false);
}

void WinDialog::BuildButtons(Vec2 at) {
  Object& row = kit::Row(object(), "buttons", {.at = at, .size = {680, 104}}, 52);
  btnHome = kit::Button(
      row, "btnHome",
      {.label = "Home", .icon = "icons/home", .tone = Tone::Neutral, .size = {260, 104}});
  btnHome->SetActive(false);
  btnX3 = row.AddChild("btnX3").Add<ButtonX3>();
  btnX3->SetActive(false);
}

}  // namespace pellora
