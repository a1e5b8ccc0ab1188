#pragma once

#include <string>
#include <vector>

#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "state/models/reward_info.h"

namespace pellora {

class RewardFanOut;

/// Opens a chest whose contents have been granted, fans them out and waits for Claim.
class ChestDialog : public Component {
 protected:
  /// For `Build`: makes everything, with a chest of `skin` where it stands when open.
  void BuildChest(const std::string& title, const char* skin);

  /// Shows the dialog and starts the chest. Its rewards come out at the local position `origin`.
  void Open(std::vector<RewardInfo> rewards, Vec2 origin, bool enableX2);

  /// Whether this opening offers to double the contents for an ad.
  virtual bool CanShowX2(bool enableX2) const = 0;

  void Awake() override;
  void OnDisable() override { Reset(); }

  /// Where an open chest stands, clear of the buttons.
  static constexpr Vec2 kOpenPosition{0, -235};

  Handle<Rig> skeleton;
  std::vector<RewardInfo> rewardInfos;
  Handle<RewardFanOut> chestRewards;
  float startScale = 0.3f;

  /// Runs after Claim has closed the dialog.
  Action OnOpenChestCompleted;

 private:
  void Reset();
  Routine ShowBtnClaim();
  void OnBtnClaimClick();
  void OnBtnX2Click();
  void ShowDoubled();

  Handle<Button> btnClaim;
  Handle<Button> btnX2;
  Handle<Object> title_;

  /// Tells the answer to an ad whether the chest that it was for is still the one on show.
  unsigned openings_ = 0;
};

}  // namespace pellora
