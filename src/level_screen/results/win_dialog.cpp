/*
 * Carries the part of the presentation that both kinds of win share. OnEnable shows a random
 * slogan, its completion fades in the reward row, and the row then runs the subclass's
 * LevelRewardsCompleted. OnDisable hides all of it again, so each showing starts from the same
 * state.
 */
#include "level_screen/results/win_dialog.h"

#include "engine/core/random.h"
#include "foundation/kit/palette.h"
#include "level_screen/level_ui_owner.h"
#include "level_screen/results/button_x3.h"
#include "level_screen/results/level_rewards.h"
#include "level_screen/results/slogan_text.h"
#include "level_screen/rewards/reward_effects.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"
#include "state/saturating.h"

namespace pellora {

float WinDialog::DimmingDuration() {
  return RemoteConfigManager::Instance().AnimationTimeModel.dimmingDuration;
}

void WinDialog::Awake() {
  // Goes through the virtual method, so a subclass can change when the payment happens.
  btnX3->OnReward.Subscribe(*this, [this](int value) { BtnX3_OnClick(value); });
  btnHome->onClick.Subscribe(*this, [this] { GoHome(); });
  slogan->OnSloganCompleted.Subscribe(*this, [this] { SloganCompleted(); });
  levelRewards->OnLevelRewardCompleted = [this] { return LevelRewardsCompleted(); };
}

void WinDialog::OnEnable() {
  backdropFade_ = tween::Fade(*bg, palette::kDim.a, BackdropSeconds());
  // Dimming for a chest may have left the slogan at opacity 0.
  slogan->object().opacity = 1;
  slogan->SetActive(true);
  slogan->SetupSlogan(SharedRandom().Next(SloganText::skins.size()));
}

void WinDialog::OnDisable() {
  // Killed before the alpha is reset, since a running fade would write it again.
  backdropFade_.Kill();
  bg->color.a = 0;
  slogan->SetActive(false);
  levelRewards->SetActive(false);
  btnHome->SetActive(false);
  btnX3->SetActive(false);
}

void WinDialog::SloganCompleted() {
  // The row has to be showing first, because SetupReward starts a routine that the row itself
  // runs.
  reward_effects::FadeIn(levelRewards, DimmingDuration());
  levelRewards->SetupReward(isDaily_);
}

void WinDialog::ShowHomeAndMultiplier() {
  reward_effects::FadeIn(btnHome, DimmingDuration());
  if (RemoteConfigManager::Instance().TimedRewardModel.isWinEarningRewardedOn) {
    reward_effects::FadeIn(btnX3, DimmingDuration());
  }
}

void WinDialog::BtnX3_OnClick(int value) {
  // The win has already paid once, so 40 coins times 3 adds 40 * 2 = 80.
  const int extra = SaturatingProduct(WinEarnings::Of(isDaily_).coins, value - 1);
  auto& player = PlayerPref::Instance();
  player.AddCoin(extra);
  AddTo(player.CollectedCoin, extra);
  player.IncreaseGoldReverse(extra);

  btnX3->SetActive(false);
  UpdateWinEarningX3(value);
}

void WinDialog::UpdateWinEarningX3(int value) { levelRewards->UpdateWinEarningX3(value, isDaily_); }

void WinDialog::GoHome() {
  SetActive(false);
  if (auto* ui = LevelUiOwner::Find()) ui->HideGame(/*showInter=*/!isDaily_);
}

}  // namespace pellora
