#pragma once

#include "engine/rig/rig.h"
#include "engine/ui/text.h"
#include "state/models/reward_info.h"

namespace pellora {

/// One reward: its shining picture, `kSize` across, with the amount below.
class ChestReward : public Component {
 public:
  static constexpr float kSize = 130;

  static constexpr const char* SkinCoin = "0";
  static constexpr const char* SkinDiamond = "1";
  static constexpr const char* SkinLifeInfinity = "2";
  static constexpr const char* SkinSuperUndo = "3";
  static constexpr const char* SkinShuffle = "4";
  static constexpr const char* SkinUndo = "5";

  Handle<Rig> skeleton;
  Handle<Text> txtAmount;
  RewardInfo rewardInfo;

  /// A kind that no chest holds keeps the picture that is there.
  void SetRewardInfo(const RewardInfo& reward);

 private:
  void Build() override;
};

}  // namespace pellora
