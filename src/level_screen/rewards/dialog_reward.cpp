/*
 * Presents a list of rewards in turn. ShowReward stores the list, shows the dialog, lends it the
 * top bar and starts Present, which waits for one reward to land before the next sets off. Coins
 * go as a stream of pooled objects, and other rewards as a single item. Whichever comes first, the
 * end of Present or a call to HideReward, gives the top bar back, and presenting_ tells the two
 * apart.
 */
#include "level_screen/rewards/dialog_reward.h"

#include "engine/core/random.h"
#include "foundation/constants.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/widgets/coin_anim.h"
#include "level_screen/level_ui_owner.h"
#include "level_screen/rewards/reward_effects.h"
#include "state/audio/audio_manager.h"
#include "state/audio/vibration_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"

namespace pellora {
namespace {

constexpr float kLightSeconds = 0.25f;
/// Small, so that a stream of coins does not hide the counter that it feeds.
constexpr float kCoinBurstScale = 0.45f;

bool IsJourneyPrize(const RewardInfo& reward) { return reward.themeId != 0 || reward.tileId != 0; }

bool IsGift(const RewardInfo& reward, int giftType) {
  // A theme or tile prize is ruled out first, so that whatever its type field holds is not taken
  // for a gift.
  return !IsJourneyPrize(reward) && reward.type == giftType;
}

Vec2 TargetOf(const RewardInfo& reward) {
  if (!IsJourneyPrize(reward)) return AppUtils::GetTargetPosition(reward.type);
  const auto* ui = LevelUiOwner::Find();
  // Without a level UI the item flies to the world origin.
  return ui ? ui->CollectionPagePosition() : Vec2{};
}

void Land(Vec2 target, float burstScale = 1) {
  if (auto* ui = LevelUiOwner::Find())
    reward_effects::Burst(ui->EffectsLayer(), target, burstScale);
  reward_effects::PlaySound(AudioManager::SFX_POP);
}

void ReturnTopBar() {
  if (auto* ui = LevelUiOwner::Find()) ui->ReturnTopBar();
}

}  // namespace

void DialogReward::Awake() {
  // Read once, so a later change to the configuration does not reach this dialog.
  animationTime = RemoteConfigManager::Instance().AnimationTimeModel.animTimeHomeReward;
}

void DialogReward::OnEnable() {
  if (GameController::Instance) GameController::Instance->state = GameState::HomeGift;
  // A fade left from an earlier showing would compete with the new one for the opacity.
  tween::KillAll(light_);
  reward_effects::FadeIn(light_, kLightSeconds);
}

void DialogReward::OnDisable() {
  presenting_ = false;
  if (item_) item_->Destroy();
  const auto& game = GameController::Instance;
  // Only its own state is undone; one that other code has set in the meantime stays.
  if (game && game->state == GameState::HomeGift) game->state = GameState::Lobby;
}

void DialogReward::ShowReward(const std::vector<RewardInfo>& rewardInfos) {
  if (presenting_) {
    // Present compares against the size on each pass, so it reaches these without a second
    // routine.
    rewards.insert(rewards.end(), rewardInfos.begin(), rewardInfos.end());
    return;
  }
  rewards = rewardInfos;
  SetActive(true);
  if (auto* ui = LevelUiOwner::Find()) ui->LendTopBar(object());
  StartRoutine(Present());
}

void DialogReward::HideReward() {
  // Has to come before SetActive, since OnDisable clears the flag. When Present has already ended,
  // the bar is back and must not be returned twice.
  if (presenting_) ReturnTopBar();
  SetActive(false);
}

Routine DialogReward::Present() {
  presenting_ = true;
  HoldDiamondCounter();
  for (count = 0; count < rewards.size(); ++count) {
    // A copy, because ShowReward may append during a flight and so move the vector's elements.
    const RewardInfo reward = rewards[count];
    if (IsGift(reward, GiftType::Coin)) {
      co_await FlyCoins(reward.amount);
    } else {
      co_await FlyItem(reward);
    }
    if (IsGift(reward, GiftType::Golden)) break;
  }
  // Cleared before the event, so that a listener that calls ShowReward starts a new presentation
  // instead of adding to a list that is done.
  presenting_ = false;
  ReturnTopBar();
  onRewardCompleted.Raise();
}

/// Keeps the counter at the old balance until the diamonds' turn, so that it never jumps back.
void DialogReward::HoldDiamondCounter() const {
  auto* ui = UiOwner::Find();
  for (const RewardInfo& reward : rewards) {
    // Diamonds behind a golden prize never get their turn, so nothing is held for them.
    if (!ui || IsGift(reward, GiftType::Golden)) return;
    // This tween is made only to be killed; the one that counts up is started by FlyItem.
    if (IsGift(reward, GiftType::Diamond)) return ui->UpdateDiamond(reward.amount).Kill();
  }
}

Routine DialogReward::FlyItem(RewardInfo reward) {
  if (reward.themeId != 0) {
    item_ = AddTheme(reward.themeId);
  } else if (reward.tileId != 0) {
    item_ = AddTile(reward.tileId);
  } else {
    item_ = AddGift(reward);
  }
  item_->SetWorldPosition(initPos->WorldPosition());

  auto* ui = UiOwner::Find();
  if (ui && IsGift(reward, GiftType::Diamond)) {
    // The count starts as the flight ends, so the number moves when the diamonds arrive.
    ui->UpdateDiamond(reward.amount).SetDelay(animationTime);
  }

  const Vec2 target = TargetOf(reward);
  co_await Fly(*item_, target, animationTime);
  Land(target);
  VibrationManager::VibrateIntermediate();
  item_->Destroy();
}

Routine DialogReward::FlyCoins(int amount) {
  // With the defaults of 1 second and 10 coins, coins leave at about 0.1 to 1.0 seconds and land
  // at 1.1 to 2.0, while the counter runs from 1.0 to 2.0. Without a pool it still runs, but
  // nothing flies.
  if (auto* ui = UiOwner::Find()) ui->UpdateCoin(amount, coinAnimTime).SetDelay(coinAnimTime);
  if (!PoolManager::Instance) co_return;

  coinComplete = 0;
  for (int countCoin = 0; countCoin < totalCoin; ++countCoin) {
    co_await Seconds(coinAnimTime / static_cast<float>(totalCoin));
    LaunchCoin();
  }
  while (coinComplete < totalCoin) co_await NextFrame();
}

void DialogReward::LaunchCoin() {
  const Handle<PoolCoinAnim> pool = PoolManager::Instance->poolCoinAnim;
  CoinAnim& coin = pool->Obtain(&object(), true);
  coin.object().SetWorldPosition(initPos->WorldPosition());
  // Scatters the start by up to 50 to either side and 100 to 200 upwards, so that the coins do not
  // trace a single line.
  coin.object().anchoredPosition += Vec2{static_cast<float>(SharedRandom().Range(-50, 50)),
                                         static_cast<float>(SharedRandom().Range(100, 200))};

  const Vec2 target = AppUtils::GetTargetPosition(GiftType::Coin);
  // The callback runs after this method has returned, so pool and target are captured by value. It
  // also uses the dialog's members, hence the second owner.
  Fly(coin.object(), target, coinAnimTime).AlsoOwnedBy(*this).OnComplete([=, this, &coin] {
    pool->Free(coin);
    Land(target, kCoinBurstScale);
    ++coinComplete;
  });
}

// Both tweens run over the same time. In a flight of 1 second the item is 1.6 times its size at
// 0.22, slightly behind its start at 0.5, and 70% of the way at 0.85.
Tween DialogReward::Fly(Object& item, Vec2 target, float seconds) const {
  item.SetScale(0);
  return Sequence(item)
      .Append(tween::Scale(item, 1, seconds).SetEase(coinScaleCurve))
      .Join(tween::Move(item, target, seconds).SetEase(coinCurve));
}

}  // namespace pellora
