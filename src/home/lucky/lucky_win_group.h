#pragma once

#include <span>
#include <vector>

#include "home/lucky/lucky_card.h"
#include "level_screen/rewards/reward_fan_out.h"
#include "puzzle/play/level_controller.h"

namespace pellora {

class LocalizePricing;

/// The lucky chain: a strip of prizes, each won by clearing a small level of face-down tiles.
///
/// Every wait is a routine, so closing the panel ends whatever was under way, and showing it starts
/// the saved step afresh. It needs a `PoolManager`, and does without a UI owner.
class LuckyWinGroup : public Component {
 public:
  /// Where the banner waits, out of sight.
  static constexpr float TRY_AGAIN_Y = 185;
  static constexpr float ACTIVE_SCALE = 1;
  static constexpr float NORMAL_SCALE = 0.6f;

  Handle<LevelController> levelController;

  /// Plays the saved step; one that the chain no longer has becomes the first.
  void Restart();
  void NewGame(const LuckyWinChainStep& luckyWinChainStep);
  void NewGame(const LevelProperty& levelProperty);
  void StartAnim() { levelController->StartAnim(); }

  /// Offers the focused step's prize.
  void Complete();

  /// Prepares the focused step's chest or picture, and gives it with the scale to show it at.
  Object& ValidateGift(float& scaleTo);

  /// Grants the focused step and, if it is the saved one, moves on from it and saves.
  void NextStep();

  /// Fans out what the last `NextStep` granted, and then offers the claim again.
  void ShowReward();

  void ShowDetail(const LuckyWinChainStep& obj);
  void HideDetail() { detail->SetActive(false); }

  /// Centre the strip on a card, at once or with a slide. An index outside it changes nothing.
  void SetFocusCard(int index) { ArrangeCards(index, /*slide=*/false); }
  void FocusCard(int index) { ArrangeCards(index, /*slide=*/true); }

 private:
  void Build() override;
  void BuildHeader();
  void BuildPrize();
  void BuildDetail();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void DealCards();
  void ArrangeCards(int index, bool slide);
  float HolderParkedY() const;
  void PlaySavedStep();

  Routine CompleteSoon();
  Routine TryAgain();

  void OfferClaim();
  void WithdrawClaim();
  void OnClaim();
  /// Grants one gift and saves; an amount of 0 or less is none.
  void Claim(int giftType, int amount);
  Routine OpenChest();
  Routine FlyHome();

  Handle<Object> detail;
  /// By `GiftType`.
  std::vector<Handle<Object>> detailItems;
  /// Each stands before the slot of the next index.
  std::vector<Handle<Object>> plus;
  Sprite tileLucky;
  Handle<Object> tryAgain;
  Handle<Rig> rewardChest;
  Handle<Image> rewardItem;
  Handle<Button> claim;
  Handle<Text> claimText;
  Handle<LocalizePricing> iapText;
  Curve scaleCurve{{0, 0}, {0.65f, 1.15f}, {1, 1}};
  Handle<Object> cardContainer;
  Handle<Button> btnClose;
  Handle<RewardFanOut> chestRewards;
  Handle<Object> halo_;

  /// As configured when the panel was shown, like `cards`.
  std::span<const LuckyWinChainStep> steps_;
  std::vector<Handle<LuckyCard>> cards;
  int currentStep = 0;

  std::vector<RewardInfo> rewardInfos;
  /// The chest or the picture on show.
  Handle<Object> reward;
  /// The purchase step on show has been granted.
  bool purchased = false;
};

}  // namespace pellora
