// Playing a step of the chain, and claiming its prize.

#include "home/lucky/lucky_win_group.h"

#include <memory>
#include <numeric>

#include "foundation/constants.h"
#include "foundation/extensions/spiral_flight.h"
#include "foundation/pools/pool_manager.h"
#include "home/gui_manager.h"
#include "home/shop/localize_pricing.h"
#include "level_screen/rewards/reward_effects.h"
#include "state/analytics/analytics_manager.h"
#include "state/audio/audio_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

// The kinds handed to the level are numbered 0 to 14.
constexpr int kTileKinds = 15;

constexpr float kHolderY = -257;
constexpr float kHolderBelowPanel = 60;
constexpr float kHolderSeconds = 0.5f;

constexpr float kWinDelay = 0.3f;
constexpr float kBannerSeconds = 0.3f;
constexpr float kBannerPause = 0.4f;

constexpr float kChestY = -297;
constexpr float kChestScale = 0.7f;
constexpr float kPictureY = -230;
constexpr float kPictureScale = 1.2f;
constexpr float kPopSeconds = 0.4f;
constexpr float kClaimDelay = 0.2f;
constexpr float kClaimOutSeconds = 0.3f;

constexpr float kFanOutDelay = 0.2f;
constexpr float kFanOutRadius = 150;

constexpr float kFlightAxis = 220;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLandingSwell = 1.1f;
constexpr float kLandingSeconds = 0.2f;

/// The numbers are reported to analytics.
enum class Stat { Started, Won, OutOfSpace };

void Report(Stat action) {
  AnalyticsManager::Instance().Log(
      "lucky_stat",
      {{"action", static_cast<int>(action)}, {"lucky_index", PlayerPref::Instance().LuckyIndex}});
}

}  // namespace

void LuckyWinGroup::Awake() {
  // The capture takes the old resolver before the assignment replaces it. Tiles on the board all
  // get the same picture, and a tile in any other state still gets its own face from that old
  // resolver.
  levelController->tileResolve = [this, face = levelController->tileResolve](const TileData& tile) {
    return tile.state == TileState::OnBoard ? tileLucky : face(tile);
  };
  levelController->OnOutOfSpace.Subscribe(*this, [this] { StartRoutine(TryAgain()); });
  levelController->OnCompleted.Subscribe(*this, [this](int) { StartRoutine(CompleteSoon()); });
  btnClose->onClick.Subscribe(*this, [this] { SetActive(false); });
  claim->onClick.Subscribe(*this, [this] { OnClaim(); });
}

void LuckyWinGroup::OnEnable() {
  if (GUIManager::Instance) GUIManager::Instance->HideUserInfo();
  HideDetail();
  // The order matters: dealing loads the steps, `Restart` may correct the saved index against
  // them, and the focus then reads the corrected one.
  DealCards();
  Restart();
  SetFocusCard(PlayerPref::Instance().LuckyIndex);
}

void LuckyWinGroup::OnDisable() {
  // The tiles come from the pool that the level screen uses too.
  if (PoolManager::Instance) levelController->Clear();
  if (GUIManager::Instance) GUIManager::Instance->ShowUserInfo();
}

void LuckyWinGroup::Restart() {
  if (steps_.empty()) return;
  PlayerPref& player = PlayerPref::Instance();
  // The chain may be shorter than when the index was saved: with 5 steps, a saved 5 goes back to
  // 0.
  if (player.LuckyIndex < 0 || player.LuckyIndex >= std::ssize(steps_)) {
    player.LuckyIndex = 0;
    player.Save();
  }
  NewGame(steps_[player.LuckyIndex]);
}

void LuckyWinGroup::PlaySavedStep() {
  Restart();
  // Read after `Restart`, which may have put the index back to 0.
  FocusCard(PlayerPref::Instance().LuckyIndex);
}

void LuckyWinGroup::NewGame(const LuckyWinChainStep& luckyWinChainStep) {
  LevelProperty level(luckyWinChainStep.uniqTileCountLevelModel);
  level.luckyWin = true;
  NewGame(level);
  StartAnim();
}

void LuckyWinGroup::NewGame(const LevelProperty& levelProperty) {
  Object& holder = *levelController->tileHolder;
  // Any of these may still be moving or scaling from the previous step, and a running tween would
  // overwrite the positions set below.
  for (Object* moving : {&holder, tryAgain.Get(), &rewardChest->object(), &rewardItem->object(),
                         &claim->object(), halo_.Get()}) {
    tween::KillAll(*moving);
  }

  // The board is fitted to where the holder will rest.
  holder.anchoredPosition.y = kHolderY;
  std::vector<int> kinds(kTileKinds);
  std::iota(kinds.begin(), kinds.end(), 0);
  levelController->StartGame(levelProperty, std::move(kinds));
  // Moved out of sight only once the level has been laid out, to slide back in to the same resting
  // place.
  holder.anchoredPosition.y = HolderParkedY();
  tween::AnchorMoveY(holder, kHolderY, kHolderSeconds);

  tryAgain->anchoredPosition.y = TRY_AGAIN_Y;
  rewardChest->SetActive(false);
  rewardItem->SetActive(false);
  halo_->SetActive(false);
  claim->SetActive(false);
  // Without this, the next purchase step would count as already granted and its first claim would
  // skip `NextStep`.
  purchased = false;
  Report(Stat::Started);
}

// Just below the panel's lower edge, measured from its centre: a panel 1280 high gives -640 - 60 =
// -700.
float LuckyWinGroup::HolderParkedY() const { return -object().Size().y / 2 - kHolderBelowPanel; }

// The saved index is left as it is, so losing plays the same step again.
Routine LuckyWinGroup::TryAgain() {
  Report(Stat::OutOfSpace);
  reward_effects::PlaySound("sounds/try_again");
  co_await tween::AnchorMoveY(tryAgain, 0, kBannerSeconds);
  co_await Seconds(kBannerPause);
  co_await tween::AnchorMoveY(tryAgain, TRY_AGAIN_Y, kBannerSeconds);
  PlaySavedStep();
}

Routine LuckyWinGroup::CompleteSoon() {
  co_await Seconds(kWinDelay);
  Complete();
}

void LuckyWinGroup::Complete() {
  Report(Stat::Won);
  reward_effects::PlaySound(AudioManager::SFX_LEVEL_COMPLETE);
  tween::AnchorMoveY(levelController->tileHolder, HolderParkedY(), kHolderSeconds);

  float scaleTo = 1;
  // Kept in `reward`, because `FlyHome` later moves the same object to the card. Both branches of
  // `ValidateGift` set the scale.
  reward = ValidateGift(scaleTo);
  reward_effects::PopIn(reward, scaleTo, kPopSeconds).SetEase(scaleCurve);
  halo_->anchoredPosition = reward->anchoredPosition;
  reward_effects::FadeIn(halo_, kPopSeconds);
  OfferClaim();
}

Object& LuckyWinGroup::ValidateGift(float& scaleTo) {
  const auto& offer = steps_[currentStep].inAppModel;
  claimText->SetActive(!offer);
  iapText->SetActive(offer.has_value());

  // Each comes back from the card that it last flew to.
  if (offer) {
    iapText->Show(*offer);
    rewardChest->object().anchoredPosition = {0, kChestY};
    rewardChest->Play("Idle", {.loop = true});
    scaleTo = kChestScale;
    return rewardChest->object();
  }
  const Image* const gift = cards[currentStep]->Item();
  rewardItem->object().anchoredPosition = {0, kPictureY};
  // Without a gift the picture is turned off but its object is still returned, so the animation
  // and the claim go on as usual.
  rewardItem->SetEnabled(gift != nullptr);
  if (gift) {
    rewardItem->sprite = gift->sprite;
    rewardItem->SetNativeSize();
  }
  scaleTo = kPictureScale;
  return rewardItem->object();
}

void LuckyWinGroup::OfferClaim() {
  claim->interactable = true;
  reward_effects::PopIn(claim, 1, kPopSeconds).SetEase(scaleCurve).SetDelay(kClaimDelay);
}

void LuckyWinGroup::WithdrawClaim() {
  // The button stays in view for 0.3 seconds while it shrinks, and a second tap in that time would
  // claim again.
  claim->interactable = false;
  // The pop-in may still be waiting or running, and would work against the shrinking.
  tween::KillAll(claim);
  tween::Scale(claim, 0, kClaimOutSeconds).OnComplete([this] { claim->SetActive(false); });
}

// A plain step takes one tap: grant, then fly home. A purchase step takes two: the first grants
// and opens the chest, and `ShowReward` offers the button again for the second, which flies the
// chest home.
void LuckyWinGroup::OnClaim() {
  WithdrawClaim();
  // Granted and saved before any animation, so closing the panel midway doesn't lose the prize.
  // `currentStep` stays the same, so the lines below still look at the step just granted.
  if (!purchased) NextStep();

  if (steps_[currentStep].inAppModel && !purchased) {
    purchased = true;
    claimText->SetActive(true);
    iapText->SetActive(false);
    StartRoutine(OpenChest());
  } else {
    chestRewards->Clear();
    StartRoutine(FlyHome());
  }
}

void LuckyWinGroup::NextStep() {
  rewardInfos.clear();
  const LuckyWinChainStep& step = steps_[currentStep];
  if (const auto& offer = step.inAppModel) {
    Claim(GiftType::Coin, offer->coin);
    Claim(GiftType::Diamond, offer->diamond);
    Claim(GiftType::Shuffle, offer->shuffle);
    Claim(GiftType::SuperUndo, offer->superUndo);
    Claim(GiftType::Undo, offer->undo);
    Claim(GiftType::InfinityLive, offer->life);
  } else {
    for (const GiftData& gift : step.giftList) Claim(gift.giftType, gift.amount);
  }

  // They differ when the window has ended, and reset the saved step, during this one.
  PlayerPref& player = PlayerPref::Instance();
  if (player.LuckyIndex == currentStep) {
    // The last step leads back to the first: with 5 steps, (4 + 1) % 5 is 0.
    player.LuckyIndex = (currentStep + 1) % static_cast<int>(steps_.size());
    player.Save();
  }
}

void LuckyWinGroup::Claim(int giftType, int amount) {
  if (amount <= 0) return;
  // `ShowReward` fans out this list, so skipped amounts don't appear there either.
  rewardInfos.push_back({.type = giftType, .amount = amount});
  AppUtils::GrantReward(rewardInfos.back(), {.countCollected = true});
  PlayerPref::Save();
}

Routine LuckyWinGroup::OpenChest() {
  // Without a UI owner there is nobody to confirm, and the chest opens straight away.
  if (GUIManager::Instance) {
    // Shared, since the confirmation may outlast this routine.
    const auto confirmed = std::make_shared<bool>(false);
    GUIManager::Instance->ShowPurchaseConfirm([confirmed] { *confirmed = true; });
    const Until closed([confirmed] { return *confirmed; });
    co_await closed;
  }
  rewardChest->Play("Open");
  // Queued to follow "Open", so the change of animation tells the wait below that the lid is up.
  rewardChest->Queue("OpenIdle2", {.loop = true});
  co_await reward_effects::LidFliesUp(rewardChest->object());

  const Until opened([this] { return rewardChest->Animation() != "Open"; });
  co_await opened;
  co_await Seconds(kFanOutDelay);
  ShowReward();
}

void LuckyWinGroup::ShowReward() {
  chestRewards->Show(rewardInfos, {.width = object().Size().x, .verticalRadius = kFanOutRadius},
                     [this] { OfferClaim(); });
}

Routine LuckyWinGroup::FlyHome() {
  const Handle<LuckyCard> card = cards[currentStep];
  // Aims at the chest, the gift's picture, or the whole card if it has no picture.
  const Object& target = purchased      ? card->chest->object()
                         : card->Item() ? card->Item()->object()
                                        : card->object();
  const float scale = target.scale.x;

  tween::Opacity(halo_, 0, kClaimOutSeconds);
  // Has to come before the flight starts, or it would end that as well.
  tween::KillAll(reward);
  VelkinExtension::DoCurve(reward, target.WorldPosition(), kFlightAxis, kFlightSeconds);
  // The flight and this scaling both last 0.5 seconds, so waiting for one covers both. A chest
  // shrinks to 0.3, swells to 0.33 on landing and settles back at 0.3.
  co_await tween::Scale(reward, scale, kFlightSeconds);
  co_await tween::Scale(reward, scale * kLandingSwell, kLandingSeconds);

  card->SetUnlock(LuckyCard::kDone, /*anim=*/true);
  // Comes after `SetUnlock`, which starts "OpenIdle2" on the chest; the other order would leave
  // that one playing.
  if (purchased) card->chest->Play("OpenIdle", {.loop = true});
  reward_effects::PlaySound(AudioManager::SFX_POP);
  reward_effects::Burst(object(), card->object().WorldPosition());
  co_await tween::Scale(reward, scale, kLandingSeconds);

  reward->SetActive(false);
  co_await Seconds(kLandingSeconds);
  // `NextStep` has already moved the saved index on, so this deals the next level and slides the
  // strip to its card.
  PlaySavedStep();
}

}  // namespace pellora
