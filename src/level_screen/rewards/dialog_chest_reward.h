#pragma once

#include <vector>

#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "state/models/reward_info.h"

namespace pellora {

/// A chest that opens over the player's theme whenever it is shown. No scene holds one at present.
class DialogChestReward : public Component {
 public:
  /// Which of the two chests opens.
  bool isLevelChest = true;

 private:
  void Build() override;
  void Start() override;
  void OnEnable() override;

  Handle<Image> background;
  Handle<Rig> levelChest;
  Handle<Rig> journeyChest;
  Handle<Object> posBottomMid;
};

/// Reserved for prizes that no chest holds; it shows nothing.
class DialogSpecialReward : public Component {
 public:
  int count = 0;

  void ShowSpecialReward(const std::vector<RewardInfo>& /*rewardInfos*/) {}
};

}  // namespace pellora
