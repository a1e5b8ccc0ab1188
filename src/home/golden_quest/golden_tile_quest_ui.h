#pragma once

#include <cstdint>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "state/models/reward_info.h"

namespace pellora {

class CountDownClock;
class ProgressBar;

/// The golden-tile quest on the home page: the step's bar, its gift and the time that is left.
///
/// A hand-over is `TakeTiles`, then `UpdateProgress` and, when that fills the step, the gift's
/// presentation and `Setup`. A period that runs out meanwhile restarts the quest only afterwards.
class GoldenTileQuestUI : public Component {
 public:
  /// What golden tiles fly to.
  Handle<Button> btnGolden;
  Handle<Button> btnGift;

  Event<> onGoldenTileQuestUpdateCompleted;

  /// The tiles left over from a filled step that the next bar has yet to show; -1 for none.
  int continueIncreaseValue = -1;

  /// Shows the saved step, after a restart if that is the last, and plays any tiles left over.
  void Setup();

  /// Advances the quest, without saving. The bar stays behind until `UpdateProgress`.
  void TakeTiles(int tiles);

  /// Fills the bar, at most to its end. No touch reaches the game meanwhile.
  void UpdateProgress(int increaseValue);

  void ContinueUpdateProgress();
  bool CanObtainReward() const { return continueIncreaseValue >= 0; }

  /// What the step that was filled last has granted.
  const RewardInfo& EarnedGift() const { return earnedGift_; }

 private:
  void Build() override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void ResetGoldenTileQuest();
  void ShowStep(int tiles);

  Handle<Text> txtAmountGift;
  Handle<CountDownClock> countDownClock;
  Handle<ProgressBar> progressBar;

  Handle<Image> giftIcon_;
  Tween filling_;
  RewardInfo earnedGift_;
  bool handingOver_ = false;
};

}  // namespace pellora
