#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/rig/rig.h"
#include "engine/ui/text.h"
#include "level_screen/results/win_dialog.h"
#include "level_screen/rewards/reward_fan_out.h"
#include "state/models/chest_models.h"
#include "state/models/reward_info.h"

namespace pellora {

class FortunePath;
class ProgressBar;

/// The result of a won normal level. Showing it starts the presentation: the slogan, the reward
/// row, the two chest bars, any chest that is full, the win-streak path, and last the buttons.
class DialogComplete : public WinDialog {
 public:
  DialogComplete() : WinDialog(/*isDaily=*/false) {}

  /// The step that the level just won belongs to; null beyond the journey's end.
  const ContentChestBlockStep* GetCurrentJourneyChestBlockStep() const;

  /// None unless the level chest's bar is full.
  std::optional<std::vector<RewardInfo>> GetLevelChestRewards() const;

  /// The theme of the current step, if it has one, and then its tiles.
  std::vector<RewardInfo> GetJourneyChestReward() const;

  /// Pays in the next frame.
  void BtnX3_OnClick(int value) override;

  void FortunePath_OnFortunePathOpenChest(const std::string& skinId, int index);
  void FortunePath_onFortunePathCompleted();

 private:
  /// A chest with the bar that fills it.
  struct Chest {
    Handle<Object> card;
    Handle<ProgressBar> bar;
    Handle<Rig> skeleton;
    Vec2 startPos;
    std::string title;
  };

  void Build() override;
  Chest BuildChest(const std::string& name, const std::string& title, const char* skin, float x);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine LevelRewardsCompleted() override;
  void SetupLevelChest();
  void SetupJourneyChest();
  int GetCurrentAmountJourneyChest() const;
  Routine UpdateProgress();
  void UpdateProgressBarCompleted();

  bool CanOpenLevelChest() const;
  bool CanOpenJourneyChest() const;
  void OpenChest(const Chest& chest);
  void StartAnimOpenChest(Rig& skeleton);
  void SkeletonLevelChestCompleted(const std::string& animation);
  void SkeletonJourneyChestCompleted(const std::string& animation);
  void ShowRewardLevelChest();
  void ShowRewardJourneyChest();
  void FanOut(std::vector<RewardInfo> rewards, RewardFanOut::Items items);
  Routine ShowBtnClaim();
  void HideBtnClaim() { btnClaim->SetActive(false); }
  void OnBtnClaimClick();
  void PutChestsAway();

  void Dim();
  void Undim();
  void ShowPathOrButtons();
  void ShowBtnContinueAndHome();
  void OnBtnNextClick();

  /// What gives way while a chest is open.
  std::vector<Handle<Object>> dimming;
  Chest levelChest;
  Chest journeyChest;
  Handle<Button> btnNext;
  Handle<Button> btnClaim;
  Handle<FortunePath> fortunePath;
  Handle<RewardFanOut> chestRewards;

  /// The journey chest has shown its rewards during this showing.
  bool isOpenJourneyChest = false;
  float delayOpenChest = 0.4f;

  /// Holds the headline and the chests, and stands lower when no path follows them.
  Handle<Object> summary_;
  Handle<Object> ribbon_;
  Handle<Text> chestTitle_;
};

}  // namespace pellora
