#pragma once

#include "level_screen/rewards/chest_dialog.h"

namespace pellora {

/// The win streak's chest, which comes forward as it opens and may be doubled for an ad.
class DialogOpenChest : public ChestDialog {
 public:
  /// `action` runs after Claim. Doubling is offered only within the day's allowance.
  void ShowDialogOpenChest(const std::string& skinId, std::vector<RewardInfo> rewards,
                           Action action, bool enableX2);

 private:
  void Build() override;
  bool CanShowX2(bool enableX2) const override;

  Handle<Object> startPos;
  Handle<Object> endPos;
};

/// The frog event's chest, which opens where it stands and is never doubled.
class DialogOpenPvpChest : public ChestDialog {
 public:
  void ShowDialogOpenChest(std::vector<RewardInfo> rewards, bool enableX2 = false);

 private:
  void Build() override;
  void Awake() override;
  bool CanShowX2(bool /*enableX2*/) const override { return false; }
};

}  // namespace pellora
