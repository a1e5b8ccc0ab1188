/*
 * Lets the player abandon a level or match that is still being played, at the price of a life.
 * Once the warnings are through, Quit closes this dialog and the settings, checks that the level
 * is still running, and only then settles the streak, the ad and the life.
 */
#include "level_screen/loss/dialog_quit_game.h"

#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "level_screen/level_gui.h"
#include "level_screen/level_ui_owner.h"
#include "state/ads/ads_controller.h"
#include "state/prefs/player_pref.h"

namespace pellora {

void DialogQuitGame::Build() {
  Object& panel = BuildFrame({.title = "Quit Level?", .size = {630, 680}});
  warnings = panel.AddChild("warnings", {.at = {0, 58}}).Add<LossWarnings>();
  BtnQuit = kit::Button(panel, "BtnQuit",
                        {.label = "Quit", .tone = Tone::Warn, .at = {0, -216}, .size = {360, 112}});
}

void DialogQuitGame::Awake() {
  BaseDialog::Awake();
  BtnQuit->onClick.Subscribe(*this, [this] { Quit(); });
}

void DialogQuitGame::Show(int collectedGoldenTiles, PlayType levelKind) {
  playType = levelKind;
  SetActive(true);
  warnings->Begin(collectedGoldenTiles, playType);
}

void DialogQuitGame::Quit() {
  if (!IsShowing() || warnings->TurnPage()) return;
  Hide();
  LevelUiOwner& ui = *LevelUiOwner::Find();
  ui.HideDialogSetting();
  // The level goes on behind the dialog. One that has ended meanwhile shows its result instead.
  if (!LevelGui::Instance->IsUnderWay()) return;

  if (playType == PlayType::Normal) ForfeitWinStreak();
  AdsController::Instance->ShowInter(AdsType::DIALOG_QUIT_QUIT, playType == PlayType::DailyQuest);
  // Taken and saved before the way home begins, so closing the game during the transition does not
  // bring the life back.
  PlayerPref::Instance().DecreaseLives(1);
  PlayerPref::Instance().Save();

  // Stays empty except for a match, which counts as lost and opens the ladder once the cloud has
  // closed.
  Action cloudClosed;
  if (playType == PlayType::PvP) cloudClosed = [&ui] { ui.ShowPvpLose(); };
  ui.HideGame(true, std::move(cloudClosed));
}

}  // namespace pellora
