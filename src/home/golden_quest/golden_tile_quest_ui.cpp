#include "home/golden_quest/golden_tile_quest_ui.h"

#include <algorithm>

#include "foundation/constants.h"
#include "foundation/extensions/resource_extension.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/progress_bar.h"
#include "home/golden_quest/golden_quest.h"
#include "home/gui_manager.h"
#include "level_screen/count_down_clock.h"
#include "level_screen/rewards/reward_text.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

/// Keeps the top bar at the old balance until the gift is claimed, so that it never jumps back.
void HoldCounter(const RewardInfo& gift) {
  if (gift.type == GiftType::Coin) GUIManager::Instance->UpdateCoin(gift.amount).Kill();
  if (gift.type == GiftType::Diamond) GUIManager::Instance->UpdateDiamond(gift.amount).Kill();
}

}  // namespace

void GoldenTileQuestUI::Awake() {
  if (!handingOver_) Setup();
}

void GoldenTileQuestUI::Start() {
  PlayerPref& player = PlayerPref::Instance();
  if (player.TimeStartGoldenTileQuest != 0) return;
  player.TimeStartGoldenTileQuest = AppUtils::GetCurrentMilliseconds();
  player.Save();
}

void GoldenTileQuestUI::Update() {
  const auto remaining = golden_quest::RemainingMilliseconds();
  if (!remaining) return;
  countDownClock->UpdateGoldenTileQuestClock(std::max<std::int64_t>(*remaining, 0));
  if (*remaining < 0 && !handingOver_) ResetGoldenTileQuest();
}

void GoldenTileQuestUI::Setup() {
  handingOver_ = false;
  if (golden_quest::IsFinished()) return ResetGoldenTileQuest();
  ShowStep(PlayerPref::Instance().CurrGoldenTile);
  ContinueUpdateProgress();
}

void GoldenTileQuestUI::ResetGoldenTileQuest() {
  golden_quest::Restart();
  // The tiles left over are lost, but whoever waits for them to be shown is still told.
  continueIncreaseValue = std::min(continueIncreaseValue, 0);
  ShowStep(0);
  ContinueUpdateProgress();
}

void GoldenTileQuestUI::ShowStep(int tiles) {
  const GoldenTileQuestStep& step = golden_quest::CurrentStep();
  filling_.Kill();
  progressBar->SetTotalAmount(step.targetGoldenTileCount);
  progressBar->SetCurrentAmount(tiles);
  progressBar->UpdateUINoAnimation();

  const RewardInfo gift = RewardInfo::From(step);
  giftIcon_->sprite = ResourceExtension::GetGift(gift.type);
  giftIcon_->SetNativeSize();
  txtAmountGift->SetText(RewardAmountText(gift));
}

void GoldenTileQuestUI::TakeTiles(int tiles) {
  // The list of steps may have changed since the bar was drawn.
  Setup();
  handingOver_ = true;
  if (const auto gift = golden_quest::AddTiles(tiles)) {
    earnedGift_ = *gift;
    HoldCounter(earnedGift_);
  }
}

void GoldenTileQuestUI::UpdateProgress(int increaseValue) {
  const std::int64_t room = std::int64_t{progressBar->totalAmount} - progressBar->currentAmount;
  if (increaseValue >= room) {
    continueIncreaseValue = SaturatingInt(static_cast<double>(increaseValue - room));
    increaseValue = static_cast<int>(room);
  }

  // A level started now would have the rest of the arrival played over it.
  const Handle<Object> shield = kit::Shield(GUIManager::Instance->EffectsLayer());
  progressBar->UpdateProgress(increaseValue).OnComplete([this, shield] {
    shield->Destroy();
    handingOver_ = CanObtainReward();
    onGoldenTileQuestUpdateCompleted.Raise();
  });
}

void GoldenTileQuestUI::ContinueUpdateProgress() {
  if (!CanObtainReward()) return;
  ShowStep(0);
  filling_ = progressBar->UpdateProgress(std::exchange(continueIncreaseValue, -1));
  onGoldenTileQuestUpdateCompleted.Raise();
}

}  // namespace pellora
