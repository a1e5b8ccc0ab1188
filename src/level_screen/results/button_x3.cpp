/*
 * Decides on each showing which form of the offer appears, and pays out when an ad succeeds.
 * OnEnable settles the cooldown first and arms the countdown only without one, and Update then
 * drives whichever is running. A tap, an expired countdown and a declined offer can each start an
 * ad, and all of them pay through Reward, which also starts the next cooldown.
 */
#include "level_screen/results/button_x3.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/text/localization.h"
#include "foundation/constants.h"
#include "level_screen/count_down_clock.h"
#include "state/ads/ads_controller.h"
#include "state/ads/ads_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"
#include "state/saturating.h"

namespace pellora {
namespace {

const TimedRewardModel& Offer() { return RemoteConfigManager::Instance().TimedRewardModel; }

// Zero or less means that the cooldown is over. With 3 minutes set and a reward 50,000 ms ago, 180
// - 50 = 130 seconds are left.
std::int64_t CooldownSecondsLeft(std::int64_t lastReward) {
  return std::int64_t{Offer().winEarningRewardedCooldownTimeInMinutes} * 60 -
         AppUtils::MillisecondsSince(lastReward) / kMsPerSecond;
}

// With a first level of 5 and a frequency of 3, this holds for levels 5, 8, 11 and so on. The test
// for a negative distance keeps out level 2, which the remainder alone would let through.
bool IsCountdownLevel(int level) {
  const std::int64_t sinceFirst = std::int64_t{level} - Offer().rewardInterLevel;
  return Offer().rewardInterEnable && sinceFirst >= 0 &&
         sinceFirst % Offer().rewardInterFrequent == 0;
}

}  // namespace

void ButtonX3::Awake() {
  watch->onClick.Subscribe(*this, [this] { OnWatchClick(); });
  noThanks->onClick.Subscribe(*this, [this] { OnNoThanksClick(); });
}

void ButtonX3::OnEnable() {
  const auto& player = PlayerPref::Instance();
  multi->SetText(fmt::format("X{}", Offer().winEarningRewardedCoeff));
  // Assumes a cooldown, which UpdateCooldown at once takes back if no time is left. This settles
  // runTime before the countdown depends on it.
  ShowCooldown(true);
  UpdateCooldown();

  countRewardInter = !runTime && IsCountdownLevel(player.Level);
  noThanks->SetActive(countRewardInter);
  autoIn->SetActive(countRewardInter);
  if (countRewardInter) {
    // The extras add up: 5 seconds, 3 for a buyer of no ads and 2 after a tapped offer make 10.
    countTime = static_cast<float>(Offer().rewardInterCountDown);
    if (player.NoAdsPurchased) countTime += static_cast<float>(Offer().rewardInterNoAdsAdd);
    if (lastX3) countTime += static_cast<float>(Offer().rewardInterCountDownAdd);
    ++rewardInterCount;
    ShowCountdown();
  }
  // Cleared even when no countdown was armed, so the extra time can reach just the next showing.
  lastX3 = false;
}

void ButtonX3::Update() {
  if (runTime) UpdateCooldown();
  // The countdown stands still while a tapped ad is pending, and goes on from the same time if
  // that ad fails.
  if (countRewardInter && !awaitingAd_) UpdateCountdown();
}

void ButtonX3::ShowCooldown(bool coolingDown) {
  runTime = coolingDown;
  wait->SetActive(coolingDown);
  watch->SetActive(!coolingDown);
}

void ButtonX3::UpdateCooldown() {
  const std::int64_t remaining = CooldownSecondsLeft(lastReward);
  if (remaining <= 0) return ShowCooldown(false);
  time->SetText(CountDownClock::FormatMinutes(remaining));
}

void ButtonX3::UpdateCountdown() {
  countTime = std::max(countTime - DeltaTime(), 0.0f);
  ShowCountdown();
  if (countTime > 0) return;

  // Disarmed and hidden before the ad is requested, so the countdown cannot fire twice. If the ad
  // fails, the button stays hidden.
  countRewardInter = false;
  SetActive(false);
  AdsManager::Instance->ShowRewardInter(AdsType::REWARD_INTER_X3, *this,
                                        [this](AdResult result) { OnUnaskedAdResult(result); });
}

void ButtonX3::ShowCountdown() {
  autoIn->SetText(fmt::format(fmt::runtime(Localize("Auto X{0} in {1}")),
                              Offer().winEarningRewardedCoeff, SaturatingInt(countTime)));
}

void ButtonX3::OnWatchClick() {
  // The first tap finds false and goes on, and further taps find true and return until the ad has
  // answered.
  if (std::exchange(awaitingAd_, true)) return;
  AdsManager::Instance->ShowReward(AdsType::REWARD_X3, *this, [this](AdResult result) {
    awaitingAd_ = false;
    if (result != AdResult::Success) return ToastAdFailure(result);
    countRewardInter = false;
    lastX3 = true;
    Reward();
  });
}

void ButtonX3::OnNoThanksClick() {
  SetActive(false);
  // The button hides in any case. With a frequency of 3, an ad follows a refusal on the 3rd, 6th
  // and 9th armed countdown.
  if (awaitingAd_ || !Offer().noThankEnable || rewardInterCount % Offer().noThankFrequent != 0) {
    return;
  }
  AdsManager::Instance->ShowReward(AdsType::REWARD_X3_NO_THANK, *this,
                                   [this](AdResult result) { OnUnaskedAdResult(result); });
}

void ButtonX3::OnUnaskedAdResult(AdResult result) {
  if (result != AdResult::Success) return;
  Reward();
  AdsController::Instance->UpdateLastShow();
}

void ButtonX3::Reward() {
  // Stamped before the event, so a listener that shows the button again already finds the cooldown
  // running.
  lastReward = AppUtils::GetCurrentMilliseconds();
  OnReward.Raise(Offer().winEarningRewardedCoeff);
}

}  // namespace pellora
