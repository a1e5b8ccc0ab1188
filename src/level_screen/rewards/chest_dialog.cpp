/*
 * Plays the opening of a chest and offers to grant its contents again for an ad. Open resets the
 * dialog, and the end of the Open animation starts the fan-out, after which Claim and the doubling
 * button come in. Claim hides the dialog and runs the stored callback. Since an ad can answer
 * late, openings_ ties each answer to the opening that asked for it.
 */
#include "level_screen/rewards/chest_dialog.h"

#include "foundation/constants.h"
#include "level_screen/rewards/chest_reward.h"
#include "level_screen/rewards/reward_effects.h"
#include "level_screen/rewards/reward_fan_out.h"
#include "state/ads/ads_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"
#include "state/saturating.h"

namespace pellora {
namespace {

constexpr float kTitleSeconds = 0.4f;

void GrantAgain(const std::vector<RewardInfo>& rewards) {
  auto& player = PlayerPref::Instance();
  // The time and count of the ad are saved before any reward is granted.
  player.LastX2WinStreakAd = AppUtils::GetCurrentMilliseconds();
  AddTo(player.X2WinStreakAdCount, 1);
  player.Save();
  for (const RewardInfo& reward : rewards) {
    AppUtils::GrantReward(reward, {.countCollected = true});
    // Saved like the rest, so that a doubled infinity life outlives a kill even when it comes last.
    if (reward.type >= GiftType::Undo && reward.type <= GiftType::Diamond) player.Save();
  }
}

}  // namespace

void ChestDialog::Awake() {
  btnClaim->onClick.Subscribe(*this, [this] { OnBtnClaimClick(); });
  btnX2->onClick.Subscribe(*this, [this] { OnBtnX2Click(); });
}

void ChestDialog::Reset() {
  StopAllRoutines();
  tween::KillAll(skeleton);
  tween::KillAll(btnX2);
  skeleton->object().SetScale(startScale);
  btnClaim->SetActive(false);
  chestRewards->Clear();
  // Runs on opening and on hiding alike, so an ad result from before either no longer touches the
  // buttons.
  ++openings_;
}

void ChestDialog::Open(std::vector<RewardInfo> rewards, Vec2 origin, bool enableX2) {
  Reset();
  SetActive(true);
  rewardInfos = std::move(rewards);

  btnX2->SetActive(CanShowX2(enableX2));
  // Active but invisible and not clickable until ShowBtnClaim has faded it in.
  btnX2->object().opacity = 0;
  btnX2->interactable = false;
  reward_effects::PopIn(title_, 1, kTitleSeconds);

  const auto fanOut = [this, origin] {
    skeleton->Play("OpenIdle", {.loop = true});
    chestRewards->Show(rewardInfos, RewardArc::Across(object().Size(), origin),
                       [this] { StartRoutine(ShowBtnClaim()); });
  };
  skeleton->Play("Open", {.onComplete = fanOut});
  StartRoutine(reward_effects::LidFliesUp(skeleton->object()));
}

Routine ChestDialog::ShowBtnClaim() {
  // The burst is timed from the last reward's arrival, not from the moment that Claim comes in.
  StartRoutine(reward_effects::ShowFxButton(object(), btnClaim->object()));
  co_await Seconds(reward_effects::kClaimDelay);
  const float seconds = RemoteConfigManager::Instance().AnimationTimeModel.animTimeShowBtnClaim;
  reward_effects::PopIn(btnClaim, 1, seconds).SetEase(Ease::OutBounce);
  tween::Opacity(btnX2, 1, seconds).OnComplete([this] { btnX2->interactable = true; });
}

void ChestDialog::OnBtnClaimClick() {
  SetActive(false);
  // The callback is taken out before it runs, so it runs once and may itself set a new one.
  if (const Action completed = std::exchange(OnOpenChestCompleted, {})) completed();
}

void ChestDialog::OnBtnX2Click() {
  if (!AdsManager::Instance) return ToastAdFailure(AdResult::NotReady);

  // An ad may pay a moment after it has closed, when the chest has been claimed already.
  btnX2->interactable = false;
  // The rewards are copied, because a later opening may replace rewardInfos before the ad answers.
  // The grant then still goes through, while the buttons are left alone.
  const auto onResult = [this, rewards = rewardInfos, opening = openings_](AdResult result) {
    ToastAdFailure(result);
    if (result == AdResult::Success) GrantAgain(rewards);
    if (opening != openings_) return;
    btnX2->interactable = true;
    if (result == AdResult::Success) ShowDoubled();
  };
  AdsManager::Instance->ShowReward(AdsType::REWARD_WIN_STREAK, *this, onResult);
}

void ChestDialog::ShowDoubled() {
  btnX2->SetActive(false);
  // Relies on the fan-out holding one item per reward in the same order. This changes only what is
  // displayed, 3 becoming 6, as GrantAgain has already paid the second share.
  for (std::size_t i = 0; i < rewardInfos.size(); ++i) {
    RewardInfo& reward = rewardInfos[i];
    if (reward.type < GiftType::Undo || reward.type > GiftType::Diamond) continue;
    reward.amount = SaturatingProduct(reward.amount, 2);
    Object& item = *chestRewards->chestRewards[i];
    item.Get<ChestReward>()->SetRewardInfo(reward);
    reward_effects::Burst(object(), item.WorldPosition());
  }
}

}  // namespace pellora
