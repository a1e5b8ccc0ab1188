#pragma once

#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "state/models/reward_info.h"

namespace pellora {

class ChestReward;

/// Presents the gift of a filled step of the golden-tile quest, which has been granted already,
/// then puts the next gift in its place. The game state is `HomeGift` for as long as it is shown.
class DialogGoldenQuestReward : public Component {
 private:
  void Build() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine BringOutGift();
  Routine Claim();
  Routine SendGiftHome();
  Routine PlaceNextGift();

  void MakeGiftView(const RewardInfo& gift, Vec2 position, float size);

  /// Plays `travel` while the gift view grows or shrinks to `size`.
  Tween Fly(const Tween& travel, float size);
  void Land(Vec2 position);

  Handle<Object> initialGiftPos;
  Handle<Rig> skeleton;
  Handle<Button> btnClaim;
  Template rewardPref;
  Handle<ChestReward> go;
  float angleStart = -90;
  float animTime = 0;
  Curve move{{0, 0}, {1, 1}};
  Curve scale{{0, 0}, {0.7f, 1.08f}, {1, 1}};

  Handle<Object> heading_;
};

}  // namespace pellora
