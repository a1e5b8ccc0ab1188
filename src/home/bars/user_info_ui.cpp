/*
 * Drives the top bar: clicks open dialogs, and lives and balances are shown from the saved
 * preferences. Each balance text has two writers, its BalanceLabel and a counting tween. The
 * balance must be changed before UpdateCoin or UpdateDiamond is called, as they count towards the
 * saved value.
 */
#include "home/bars/user_info_ui.h"

#include "foundation/extensions/tween_extension.h"
#include "home/bars/balance_label.h"
#include "home/gui_manager.h"
#include "level_screen/count_down_clock.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

BalanceLabel& LabelOn(const Text& text) { return *text.object().Get<BalanceLabel>(); }

Tween Count(Text& text, int balance, int change, float seconds) {
  // The label takes in the new balance first; otherwise its next update would see a change and cut
  // the count short. For a balance of 150 and a change of 50, the text then runs from 100 to 150.
  LabelOn(text).UpdateValue();
  return TweenExtension::DOTextInt(text, balance - change, balance, seconds);
}

}  // namespace

void UserInfoUI::Start() {
  UpdateLifeState();
  Wire(*btnCoin, [] { GUIManager::Instance->ShowDialogIAP(); });
  Wire(*btnHeart, [] {
    if (PlayerPref::Instance().Life < RemoteConfigManager::Instance().MaxLife &&
        !GameController::Instance->IsInfinityLife()) {
      GUIManager::Instance->ShowDialogMoreLives();
    }
  });
  Wire(*btnDiamond, [] { GUIManager::Instance->ShowDialogEarnDiamond(); });
  Wire(*btnSetting, [] { GUIManager::Instance->ShowDialogSetting(); });
}

void UserInfoUI::Awake() {
  // A count that ran on after the balance had changed again would leave the old one standing.
  const auto endOnChange = [this](const Text& text, Tween& count) {
    // The tween is held by reference, so this ends whichever count is current at that moment. The
    // label writes the new balance after the event, so its number lands last.
    LabelOn(text).onChanging.Subscribe(*this, [&count] { count.Complete(); });
  };
  endOnChange(*txtCoin, coinCount_);
  endOnChange(*txtDiamond, diamondCount_);
}

void UserInfoUI::Wire(Button& button, Action action) {
  button.onClick.Subscribe(*this, [action = std::move(action)] {
    // The state is read at each click, not when the button is wired.
    if (GameController::Instance->state != GameState::HomeGift) action();
  });
}

void UserInfoUI::UpdateLifeState() {
  const bool endless = GameController::Instance->IsInfinityLife();
  txtLife->SetActive(!endless);
  txtLife->SetText(std::to_string(PlayerPref::Instance().Life));
  imgHeartPlus->SetActive(!endless);
  // IsInfinityLife compares this sprite, so its answer is as fresh as the last call here.
  imgHeart->sprite = endless ? infinity : heart;
}

void UserInfoUI::UpdateLifeClock(std::int64_t milliseconds) {
  UpdateLifeState();
  clock->UpdateLifeClock(milliseconds);
}

void UserInfoUI::FullLife() {
  UpdateLifeState();
  clock->FullLife();
}

void UserInfoUI::ShowDiamondAndSetting() {
  btnDiamond->SetActive(true);
  btnSetting->SetActive(true);
}

void UserInfoUI::HideDiamondAndSetting() {
  btnDiamond->SetActive(false);
  btnSetting->SetActive(false);
}

Tween UserInfoUI::UpdateCoin(int val, float time) {
  // Ends the earlier count before its handle is replaced, or it would run on out of reach of
  // onChanging.
  coinCount_.Complete();
  return coinCount_ =
             Count(*txtCoin, PlayerPref::Instance().Coin, val, time == 0 ? animationTime : time);
}

Tween UserInfoUI::UpdateDiamond(int val) {
  diamondCount_.Complete();
  return diamondCount_ = Count(*txtDiamond, PlayerPref::Instance().Diamond, val, animationTime);
}

}  // namespace pellora
