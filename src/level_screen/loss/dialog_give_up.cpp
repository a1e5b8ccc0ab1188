/*
 * Lets the player leave or restart a level that has been lost. A tap on either button goes to the
 * warnings first, and the button acts only once they have no page left to turn. Quitting goes
 * home, while restarting needs another life and otherwise leads to the offer of more lives.
 */
#include "level_screen/loss/dialog_give_up.h"

#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "level_screen/level_gui.h"
#include "level_screen/level_ui_owner.h"
#include "state/ads/ads_controller.h"
#include "state/controller/game_controller.h"

namespace pellora {

void DialogGiveUp::Build() {
  Object& panel = BuildFrame({.title = "Give Up?", .size = {630, 680}});
  warnings = panel.AddChild("warnings", {.at = {0, 58}}).Add<LossWarnings>();
  BtnQuit =
      kit::Button(panel, "BtnQuit",
                  {.label = "Quit", .tone = Tone::Warn, .at = {-140, -216}, .size = {260, 112}});
  BtnRestart =
      kit::Button(panel, "BtnRestart", {.label = "Restart", .at = {140, -216}, .size = {260, 112}});
}

void DialogGiveUp::Awake() {
  BaseDialog::Awake();
  BtnQuit->onClick.Subscribe(*this, [this] { Quit(); });
  BtnRestart->onClick.Subscribe(*this, [this] { Restart(); });
}

void DialogGiveUp::Show(int collectedGoldenTiles, PlayType playType) {
  // This holds whichever play type was lost, not just the daily puzzle. Quit and Restart compare
  // it with the kind they care about.
  dailyQuest = playType;
  SetActive(true);
  warnings->Begin(collectedGoldenTiles, playType);
}

void DialogGiveUp::Quit() {
  // TurnPage returns true when it has used the tap for itself, in which case nothing is left or
  // forfeited yet.
  if (!IsShowing() || warnings->TurnPage()) return;
  if (dailyQuest == PlayType::Normal) ForfeitWinStreak();
  AdsController::Instance->ShowInter(AdsType::DIALOG_QUIT_QUIT, dailyQuest == PlayType::DailyQuest);
  Hide();
  LevelUiOwner& ui = *LevelUiOwner::Find();
  ui.HideGame(false);
  ui.HideDialogSetting();
}

void DialogGiveUp::Restart() {
  if (!IsShowing() || warnings->TurnPage()) return;
  ForfeitWinStreak();
  // The lost attempt has already been paid for, so this asks whether a life remains for a new one.
  // If not, this dialog stays open, and the offer gets the level's date so that it names the right
  // puzzle.
  if (!GameController::Instance->HasLifeToPlay()) {
    return LevelUiOwner::Find()->ShowDialogMoreLives(LevelGui::Instance->daily);
  }
  AdsController::Instance->ShowInter(AdsType::DIALOG_GIVE_UP_RESTART,
                                     dailyQuest == PlayType::DailyQuest);
  SetActive(false);
  LevelGui::Instance->Restart();
}

}  // namespace pellora
