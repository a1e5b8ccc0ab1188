/*
 * Shows the level to be played next and a short track of the coming wins, then leads on to the
 * game. The parts are built once, while the level and the streak are read again each time the
 * dialog is enabled. Play leaves for the game, or for the dialog about lives when there is none to
 * play with.
 */
#include "level_screen/streak/dialog_fortune_path.h"

#include <fmt/core.h>

#include "engine/text/localization.h"
#include "foundation/kit/kit.h"
#include "level_screen/level_ui_owner.h"
#include "level_screen/streak/fortune_track.h"
#include "level_screen/streak/streak_clock.h"
#include "state/controller/game_controller.h"
#include "state/prefs/player_pref.h"

namespace pellora {

void DialogFortunePath::Build() {
  Object& dialog = BuildFrame({.title = "Level", .size = {630, 880}});
  level = kit::TitleOf(dialog);

  Object& banner = kit::Picture(dialog, "banner", "streak/banner", {.at = {0, 258}}).object();
  kit::Title(banner, "heading",
             {.text = "Win Streak",
              .at = {74, 30},
              .size = {340, 76},
              .fontSize = 58,
              .outline = palette::kWarn.lip});
  banner.AddChild("StreakClock", {.at = {74, -46}}).Add<StreakClock>();

  Object& stage = kit::Picture(dialog, "stage", "ui/inset", {{0, 26}, {540, 228}}).object();
  // The track spaces its points by the width given here: 410 over 3 points puts them about 137
  // apart.
  track = stage.AddChild("track", {{0, -48}, {410, 70}}).Add<FortuneTrack>(total);
  kit::Body(dialog, "desc",
            {.text = "Win levels in a row to open the chests on the path!",
             .at = {0, -160},
             .size = {480, 92},
             .fontSize = 34});
  btnPlay = kit::Button(dialog, "btnPlay", {.label = "Play", .at = {0, -298}, .size = {400, 128}});
}

void DialogFortunePath::Awake() {
  BaseDialog::Awake();
  btnPlay->onClick.Subscribe(*this, [this] { Play(); });
}

void DialogFortunePath::OnEnable() {
  BaseDialog::OnEnable();
  // PlayerPref counts the level from 0, so a stored 4 is shown as 5.
  level->SetText(fmt::format("{} {}", Localize("Level"), PlayerPref::Instance().Level + 1));
  // With three points, a streak of 4 draws the steps numbered 4, 5 and 6, the first of them
  // reached.
  track->Show(GameController::Instance->CurrentWinStreak);
}

void DialogFortunePath::Play() {
  SetActive(false);
  if (GameController::Instance->HasLifeToPlay()) {
    LevelUiOwner::Find()->ShowGame();
  } else {
    LevelUiOwner::Find()->ShowDialogMoreLives();
  }
}

}  // namespace pellora
