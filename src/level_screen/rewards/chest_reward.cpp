/*
 * Shows one reward as a rig picture with a caption. Build makes both parts, so it has to run
 * before SetRewardInfo fills them.
 */
#include "level_screen/rewards/chest_reward.h"

#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "level_screen/rewards/reward_text.h"

namespace pellora {
namespace {

// Gives null for a kind without a skin, which SetRewardInfo takes as a sign to leave the rig
// alone.
const char* SkinOf(int giftType) {
  switch (giftType) {
    case GiftType::Undo:
      return ChestReward::SkinUndo;
    case GiftType::Shuffle:
      return ChestReward::SkinShuffle;
    case GiftType::InfinityLive:
      return ChestReward::SkinLifeInfinity;
    case GiftType::SuperUndo:
      return ChestReward::SkinSuperUndo;
    case GiftType::Coin:
      return ChestReward::SkinCoin;
    case GiftType::Diamond:
      return ChestReward::SkinDiamond;
    default:
      return nullptr;
  }
}

}  // namespace

void ChestReward::Build() {
  object().sizeDelta = {kSize, kSize};
  skeleton = object().AddChild("skeleton", Stretched()).Add<Rig>("rigs/reward");
  txtAmount = kit::Title(object(), "txtAmount", {.at = {0, -82}, .size = {150, 60}});
}

void ChestReward::SetRewardInfo(const RewardInfo& reward) {
  rewardInfo = reward;
  if (const char* skin = SkinOf(reward.type)) skeleton->SetSkin(skin);
  // Set even when the skin was not, so an unlisted kind shows its own amount under the earlier
  // picture.
  txtAmount->SetText(RewardAmountText(reward));
}

}  // namespace pellora
