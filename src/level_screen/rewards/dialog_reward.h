#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "foundation/dialog/base_dialog.h"
#include "state/models/reward_info.h"

namespace pellora {

/// Flies rewards that have been granted, one after another, to where the player will find them.
/// The game state is `HomeGift` for as long as it is shown.
class DialogReward : public BaseDialog<DialogReward> {
 public:
  /// Raised when the presentation ends. The dialog stays until a listener calls `HideReward`.
  Event<> onRewardCompleted;

  /// Golden tiles end a presentation, whatever follows them; an empty list ends it at once. Rewards
  /// that come while others are in flight join the end of those.
  void ShowReward(const std::vector<RewardInfo>& rewardInfos);
  void HideReward();

  Sequence ShowHomeReward(const std::vector<RewardInfo>& /*rewardInfos*/) {
    return Sequence(*this);
  }

 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine Present();
  Routine FlyItem(RewardInfo reward);
  Routine FlyCoins(int amount);
  void LaunchCoin();
  void HoldDiamondCounter() const;
  Tween Fly(Object& item, Vec2 target, float seconds) const;

  Object& AddTheme(int themeId);
  Object& AddTile(int tileId);
  Object& AddGift(const RewardInfo& reward);

  float animationTime = 0;
  Handle<Object> initPos;
  float coinAnimTime = 1;
  int totalCoin = 10;
  /// Lingers where the reward appears, then darts off.
  Curve coinCurve{{0, 0}, {0.5f, -0.03f}, {0.85f, 0.7f}, {1, 1}};
  /// Swells to be seen, and has its own size on arrival.
  Curve coinScaleCurve{{0, 0}, {0.22f, 1.6f}, {0.55f, 1.5f}, {1, 1}};
  int coinComplete = 0;
  std::size_t count = 0;
  std::vector<RewardInfo> rewards;

  Handle<Object> light_;
  Handle<Object> item_;
  bool presenting_ = false;
};

}  // namespace pellora
