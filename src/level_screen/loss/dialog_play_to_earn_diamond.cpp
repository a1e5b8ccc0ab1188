/*
 * Points a player who lacks diamonds to the next normal level as the way to earn them. The
 * button's label is set at each opening. A tap starts the level if a life is left, and otherwise
 * opens the offer of more lives.
 */
#include "level_screen/loss/dialog_play_to_earn_diamond.h"

#include <fmt/core.h>

#include "engine/text/localization.h"
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "level_screen/level_ui_owner.h"
#include "state/prefs/player_pref.h"

namespace pellora {

void DialogPlayToEarnDiamond::Build() {
  Object& panel = BuildFrame({.title = "Need Diamonds?", .size = {600, 660}});
  kit::Halo(panel, "halo", {0, 106}, 340, palette::kNeutral.light);
  kit::Picture(panel, "picture", "loss/diamonds", {.at = {0, 106}});
  kit::Sparkle(panel.AddChild("sparkle", {.at = {0, 106}}), {340, 200});
  kit::Body(panel, "hint",
            {.text = "Win levels to earn diamonds and paint your pictures!",
             .at = {0, -76},
             .size = {480, 92},
             .fontSize = 34});
  BtnPlay = kit::Button(panel, "BtnPlay", {.label = "Level", .at = {0, -200}, .size = {400, 116}});
  TxtLevel = kit::LabelOf(BtnPlay);
}

void DialogPlayToEarnDiamond::Awake() {
  BaseDialog::Awake();
  BtnPlay->onClick.Subscribe(*this, [this] { Play(); });
}

void DialogPlayToEarnDiamond::OnEnable() {
  BaseDialog::OnEnable();
  // Read at each opening, because levels may have been won since the last one. A stored Level of
  // 11 gives "Level 12".
  TxtLevel->SetText(fmt::format("{} {}", Localize("Level"), PlayerPref::Instance().Level + 1));
}

void DialogPlayToEarnDiamond::Play() {
  LevelUiOwner& ui = *LevelUiOwner::Find();
  // Returning before Hide keeps this dialog open during the offer. No date is passed here or to
  // ShowGame, so both mean the next normal level.
  if (PlayerPref::Instance().Life <= 0) return ui.ShowDialogMoreLives();
  Hide();
  ui.ShowGame();
}

}  // namespace pellora
