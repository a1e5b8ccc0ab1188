/*
 * Opens and closes dialogs by switching their objects on and off, or by handing them values
 * through their own `Show`. Whatever a dialog needs, such as a callback, a level date or a frog
 * index, is stored on it before it is switched on. Dialogs that can appear over a running level
 * need more care: opening one may also bring back the top bar or close others that would conflict
 * with it. `CloseDialogsOverLevel` clears them together when a match result takes over.
 */
#include "foundation/dialog/base_dialog.h"
#include "home/frog/frog_event_panel.h"
#include "home/golden_quest/dialog_golden_quest_reward.h"
#include "home/gui_manager.h"
#include "home/home_page/home_page.h"
#include "home/settings/dialog_purchase_confirm.h"
#include "home/settings/dialog_rate_us.h"
#include "home/settings/dialog_update_version.h"
#include "home/shop/dialog_iap.h"
#include "level_screen/loss/dialog_game_over.h"
#include "level_screen/loss/dialog_give_up.h"
#include "level_screen/loss/dialog_more_lives.h"
#include "level_screen/loss/dialog_quit_game.h"
#include "level_screen/loss/dialog_shuffle_ads.h"
#include "level_screen/match/dialog_matching_pvp.h"
#include "level_screen/match/dialog_pvp_complete.h"
#include "level_screen/streak/dialog_fortune_path.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

/// For the shop and the offer of lives: each can be opened from the other.
void OpenInFront(Object& dialog) {
  // Siblings are drawn in order, so the last one lies on top. Without this step, whichever of the
  // two dialogs comes earlier among its siblings would open behind the other.
  dialog.SetAsLastSibling();
  dialog.SetActive(true);
}

}  // namespace

void GUIManager::ShowDialogSetting() {
  if (!dialogSetting->ActiveSelf()) dialogSetting->SetActive(true);
}

void GUIManager::HideDialogSetting() {
  // Goes through the dialog's own `Hide` rather than `SetActive(false)`, and only while it is
  // open, so callers such as `ShowGameOver` can call this without checking first.
  if (dialogSetting->ActiveSelf()) dialogSetting->Get<DialogBase>()->Hide();
}

void GUIManager::ShowDialogClearData() { dialogClearData->SetActive(true); }

void GUIManager::ShowDialogGiftCode() { dialogGiftCode->SetActive(true); }

void GUIManager::ShowDialogRateUs() {
  PlayerPref& player = PlayerPref::Instance();
  // The time and the count are saved before the dialog opens, so a prompt still counts if the app
  // is closed while it is on show.
  player.LastShowRate = AppUtils::GetCurrentMilliseconds();
  AddTo(player.ShowRateCount, 1);
  player.Save();
  dialogRateUs->SetActive(true);
}

void GUIManager::ShowUpdateVersion() { dialogUpdateVersion->SetActive(true); }

void GUIManager::ShowDialogDisconnect(Action onHide) { dialogDisconnect->Show(std::move(onHide)); }

void GUIManager::ShowPurchaseConfirm(Action onHide) {
  dialogPurchaseConfirm->Get<DialogPurchaseConfirm>()->Show(std::move(onHide));
}

void GUIManager::ShowDialogIAP() {
  // The bar is shown first and then trimmed, because a level may have hidden it altogether and the
  // shop needs its lives and coins.
  ShowUserInfo();
  HideDiamondAndSetting();
  OpenInFront(*dialogIAP);
}

void GUIManager::HideDialogIAP() {
  if (dialogIAP->ActiveSelf()) dialogIAP->Get<DialogIAP>()->HideDialog();
}

void GUIManager::ShowDialogGoldReserve() {
  // The return comes before anything changes, so a refused request leaves no trace and is not kept
  // for later.
  if (frogEventPanel->object().ActiveSelf()) return;
  dialogGoldReserve->SetActive(true);
}

void GUIManager::ShowDialogLeaderboard() { dialogLeaderboard->SetActive(true); }

void GUIManager::ShowDialogWeekScore() { dialogWeekScore->SetActive(true); }

void GUIManager::ShowWeekScoreInfo() { dialogWeekScoreInfo->SetActive(true); }

void GUIManager::ShowDialogMail(bool isShow) { dialogMail->SetActive(isShow); }

void GUIManager::HideBtnMail() { homePage->HideBtnMail(); }

void GUIManager::ShowDialogMoreLives(std::optional<Date> dateTime) {
  // Set on each opening, even with an empty date, so that a date from an earlier opening does not
  // linger. The home page's Play button passes none.
  dialogMoreLives->Get<DialogMoreLives>()->SetLevel(dateTime);
  OpenInFront(*dialogMoreLives);
  // The top bar is touched only when the offer opens over a level. Opened from home, the dialog
  // leaves the bar as it stands.
  if (GameController::Instance->state == GameState::Puzzle) {
    ShowUserInfo();
    HideDiamondAndSetting();
  }
}

void GUIManager::ShowDialogEarnDiamond() { dialogEarnDiamond->SetActive(true); }

void GUIManager::ShowDialogShuffleAds(Action onComplete) {
  // The callback is replaced before the dialog appears, so a tap cannot reach the one from an
  // earlier offer.
  dialogShuffleAds->onBtnWatchVideoShuffleClick = std::move(onComplete);
  dialogShuffleAds->SetActive(true);
}

void GUIManager::HideDialogShuffleAds() {
  // Dropping the callback releases whatever it captured, so nothing belonging to the level is held
  // by a closed dialog.
  dialogShuffleAds->onBtnWatchVideoShuffleClick = {};
  dialogShuffleAds->SetActive(false);
}

void GUIManager::ShowGameOver(GameOverType type, int price, int collectedGoldenTiles,
                              PlayType playType) {
  // In a PvP match the settings and quit dialogs stay as they are, while the shuffle offer below
  // is closed for every play type.
  if (playType != PlayType::PvP) {
    // The clock can run out behind these, and quitting through them would take a second life.
    HideDialogSetting();
    dialogQuitGame->SetActive(false);
  }
  // It would outlast a level that is given up.
  HideDialogShuffleAds();
  dialogGameOver->Show(type, price, collectedGoldenTiles, playType);
}

void GUIManager::HideGameOver() { dialogGameOver->SetActive(false); }

void GUIManager::ShowDialogGiveUp(int collectedGoldenTiles, PlayType dailyQuest) {
  dialogGiveUp->Get<DialogGiveUp>()->Show(collectedGoldenTiles, dailyQuest);
}

void GUIManager::HideGiveUp() { dialogGiveUp->SetActive(false); }

void GUIManager::ShowDialogQuitGame(int collectedGoldenTile, PlayType playType) {
  dialogQuitGame->Get<DialogQuitGame>()->Show(collectedGoldenTile, playType);
}

void GUIManager::ShowFortunePath(bool v) { dialogFortunePath->SetActive(v); }

void GUIManager::ShowGoldenQuestReward() { dialogGoldenQuestReward->SetActive(true); }

void GUIManager::ShowLucky() { luckyGroup->SetActive(true); }

void GUIManager::ShowFrogEventPanel() {
  // The saved index is copied in before activation, so the panel has the current one from the
  // moment it is switched on.
  frogEventPanel->currentIdx = PlayerPref::Instance().CurrentFrogIndex;
  frogEventPanel->SetActive(true);
}

void GUIManager::HideFrogEventPanel() { frogEventPanel->SetActive(false); }

void GUIManager::ShowMatchingPvp() { dialogMatchingPvp->SetActive(true); }

void GUIManager::HideMatchingPvp() { dialogMatchingPvp->SetActive(false); }

void GUIManager::CloseDialogsOverLevel() {
  dialogQuitGame->SetActive(false);
  HideGameOver();
  HideDialogShuffleAds();
  dialogMoreLives->SetActive(false);
  // The shop is switched off directly, not through `HideDialogIAP`, so `DialogIAP::HideDialog`
  // does not run here. The result has to replace these dialogs at once.
  dialogIAP->SetActive(false);
  dialogPurchaseConfirm->SetActive(false);
  dialogDisconnect->SetActive(false);
}

void GUIManager::ShowDialogPvpComplete(const PlayerInfo& p1, const PlayerInfo& p2, int score1,
                                       int score2) {
  // Clearing comes before the result is shown, so no offer or confirmation from the match is left
  // open together with it.
  CloseDialogsOverLevel();
  // The shop may have left it over the level.
  HideUserInfo();
  dialogPvpComplete->Show(p1, p2, score1, score2);
}

void GUIManager::ShowPvpWin() {
  frogEventPanel->SetActive(true);
  // The routine runs on the `GUIManager`, not on the panel. The panel is switched on first so that
  // the routine plays on a visible one.
  StartRoutine(frogEventPanel->ShowWin());
}

void GUIManager::ShowPvpLose() {
  frogEventPanel->SetActive(true);
  StartRoutine(frogEventPanel->ShowLose());
}

void GUIManager::ShowPvpDraw() {
  // Set before activation, so that code run by switching the panel on already sees a draw. No
  // routine is started from here, unlike for a win or a loss.
  frogEventPanel->isDraw = true;
  frogEventPanel->SetActive(true);
}

}  // namespace pellora
