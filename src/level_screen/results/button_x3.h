#pragma once

#include <cstdint>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/engine_names.h"

namespace pellora {

enum class AdResult;

/// Offers to multiply a win's coins for an ad. Each time it is shown it decides between a cooldown,
/// the plain offer, and a countdown after which the ad starts by itself. Nothing of it is saved.
class ButtonX3 : public Component {
 public:
  /// Raised with the multiplier when an ad has paid.
  Event<int> OnReward;

 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void ShowCooldown(bool coolingDown);
  void UpdateCooldown();
  void UpdateCountdown();
  void ShowCountdown();

  void OnWatchClick();
  void OnNoThanksClick();

  /// For the ads that the player did not ask for, which fail without a word.
  void OnUnaskedAdResult(AdResult result);
  void Reward();

  Handle<Text> time;
  Handle<Text> multi;
  Handle<Button> watch;
  Handle<Object> wait;
  std::int64_t lastReward = 0;
  bool runTime = false;
  bool countRewardInter = false;
  Handle<Text> autoIn;
  Handle<Button> noThanks;
  float countTime = 0;
  int rewardInterCount = 0;  ///< How often the countdown has been armed.
  bool lastX3 = false;       ///< The previous offer was taken by a tap.

  /// From a tap until its ad has answered. No second ad may start meanwhile.
  bool awaitingAd_ = false;
};

}  // namespace pellora
