#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "state/models/reward_info.h"

namespace pellora {

/// What a step of the journey gives.
struct JourneyRewardInfo {
  explicit JourneyRewardInfo(int theme) : themeId(theme) {}

  int themeId;
  std::optional<std::vector<int>> tileList;
};

/// A theme or a kind of tile out of the journey chest.
class JourneyReward : public Component {
 public:
  Handle<Image> bg;
  Handle<Image> content;

  void SetJourneyReward(const RewardInfo& journeyRewardInfo);

 private:
  void Build() override;

  Handle<Object> picture_;
  Handle<Image> glow_;
};

}  // namespace pellora
