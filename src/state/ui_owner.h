#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "state/models/reward_info.h"

namespace pellora {

/// The things on the home screen that a reward flies to.
enum class RewardTarget { LifeIcon, CoinIcon, DiamondIcon, GoldenQuestButton, TopBar };

/// What the player's state and the services need of the owner of the home scene's screens.
class UiOwner {
 public:
  /// Null in scenes that have none, such as start-up.
  static UiOwner* Find();

  /// Shows the heart for the present state of the lives.
  virtual void ChangeImageHeart() = 0;

  /// The time until the next life, or that is left of infinity life.
  virtual void UpdateLifeClock(std::int64_t milliseconds) = 0;

  virtual void FullLife() = 0;

  /// Counts up to a balance that has just changed by `val`. A `time` of 0 is the usual one.
  virtual Tween UpdateCoin(int val, float time) = 0;
  virtual Tween UpdateDiamond(int val) = 0;

  /// In world space.
  virtual Vec2 PositionOf(RewardTarget target) const = 0;

  /// Shows `message` as it stands.
  virtual void ShowToast(const std::string& message) = 0;

  /// Presents rewards that have been granted already.
  virtual void ShowReward(const std::vector<RewardInfo>& rewardInfos) = 0;

  /// The dialog of the weekly prize, and the home page's button that opens it.
  virtual void ShowDialogMail(bool isShow) = 0;
  virtual void HideBtnMail() = 0;

 protected:
  ~UiOwner() = default;

  /// Makes this what `Find` gives for as long as `self`, the implementing object, exists.
  void BecomeUiOwner(const Tracked& self);
};

}  // namespace pellora
