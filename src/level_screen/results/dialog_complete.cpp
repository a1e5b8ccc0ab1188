/*
 * Plays out the results of a won normal level, from reward row to buttons. LevelRewardsCompleted
 * sets both bars and lets them gain the win; UpdateProgressBarCompleted then opens a full chest or
 * moves on to the path or the buttons. An opening is a chain of callbacks: the Open animation
 * ends, the rewards fan out, Claim comes in, and its click opens the journey chest if that is
 * still due. The bars' amounts and isOpenJourneyChest choose the branch, so the bars must not be
 * set up again midway.
 */
#include "level_screen/results/dialog_complete.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/core/main_thread.h"
#include "engine/text/localization.h"
#include "foundation/constants.h"
#include "foundation/widgets/button_scale.h"
#include "foundation/widgets/progress_bar.h"
#include "level_screen/level_gui.h"
#include "level_screen/level_ui_owner.h"
#include "level_screen/rewards/journey.h"
#include "level_screen/rewards/reward_effects.h"
#include "level_screen/streak/fortune_path.h"
#include "state/ads/ads_controller.h"
#include "state/analytics/analytics_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

/// The journey bar's length once the journey is over.
constexpr int kEndlessJourneyTotal = 5;
constexpr float kChestFadeSeconds = 0.3f;
constexpr float kOpenChestScale = 1.25f;
constexpr float kNextScale = 1.2f;
constexpr float kDropWithoutPath = 130;

const RemoteConfigManager& Models() { return RemoteConfigManager::Instance(); }

// Level is already past the won level when the dialog shows, so a Level of 8 gives 7. The floor
// keeps a Level of 0 from giving -1.
int WonLevel() { return std::max(PlayerPref::Instance().Level - 1, 0); }

void Setup(ProgressBar& bar, int current, int total) {
  bar.SetTotalAmount(total);
  bar.SetCurrentAmount(current);
  bar.UpdateUINoAnimation();
}

/// Some wins send the player home, to see a finished golden step or to decorate.
bool OffersNextLevel() {
  const auto& model = Models().PlayOnModel;
  const auto& player = PlayerPref::Instance();
  if (model.ExitHomeOnGoldenReward) {
    const auto& steps = Models().GoldenTileQuestConfig.goldenTileQuestSteps;
    const int index = player.CurrGoldenTileQuestIndex;
    // An index outside the list leaves no step to finish, so Next is offered.
    if (index < 0 || index >= std::ssize(steps)) return true;
    // Next is withheld once the sum reaches the target: 18 + 2 against 20 makes 20 < 20 false.
    return std::int64_t{player.CollectedGoldenTile} + player.CurrGoldenTile <
           steps[index].targetGoldenTileCount;
  }
  // With a start of 10 and an interval of 5, Next is missing at Level 10, 15 and 20, but offered
  // at 9 (negative) and at 12 (remainder 2).
  const std::int64_t sinceFirst = std::int64_t{player.Level} - model.StartLevelHideContinue;
  return sinceFirst < 0 || sinceFirst % model.LevelHideContinueInterval != 0;
}

}  // namespace

void DialogComplete::Awake() {
  WinDialog::Awake();
  btnNext->onClick.Subscribe(*this, [this] { OnBtnNextClick(); });
  // Must match the scale that ShowBtnContinueAndHome pops the button to.
  btnNext->object().Get<ButtonScale>()->startScale = Vec2{kNextScale, kNextScale};
  btnClaim->onClick.Subscribe(*this, [this] { OnBtnClaimClick(); });
  levelChest.skeleton->Completed.Subscribe(
      *this, std::bind_front(&DialogComplete::SkeletonLevelChestCompleted, this));
  journeyChest.skeleton->Completed.Subscribe(
      *this, std::bind_front(&DialogComplete::SkeletonJourneyChestCompleted, this));
  fortunePath->onFortunePathOpenChest.Subscribe(
      *this, std::bind_front(&DialogComplete::FortunePath_OnFortunePathOpenChest, this));
  fortunePath->onFortunePathCompleted.Subscribe(*this,
                                                [this] { FortunePath_onFortunePathCompleted(); });
}

void DialogComplete::OnEnable() {
  WinDialog::OnEnable();
  summary_->anchoredPosition.y = AppUtils::CanShowFortunePath() ? 0 : -kDropWithoutPath;
  levelChest.skeleton->Play("Idle", {.loop = true});
  journeyChest.skeleton->Play("Idle", {.loop = true});
}

void DialogComplete::OnDisable() {
  WinDialog::OnDisable();
  // Left set, the flag would keep a full journey chest shut in the next showing.
  isOpenJourneyChest = false;
  PutChestsAway();
  for (const auto& part : dimming) {
    tween::KillAll(part);
    part->SetActive(false);
  }
  btnNext->SetActive(false);
}

// The bars

Routine DialogComplete::LevelRewardsCompleted() {
  // The reward row has just begun a fade of this same length, so the chests wait until it is in.
  co_await Seconds(DimmingDuration());
  SetupLevelChest();
  SetupJourneyChest();
  for (const Chest* chest : {&levelChest, &journeyChest}) {
    reward_effects::FadeIn(chest->card, DimmingDuration());
    reward_effects::FadeIn(chest->skeleton, DimmingDuration());
  }
  co_await UpdateProgress();
}

// Sets the bar short of this win, which UpdateProgress then adds. With a first period of 5 and
// later ones of 10, a won level of 4 starts at 4 of 5 and fills up, 5 starts over at 0 of 10, and
// 14 starts at 9 of 10.
void DialogComplete::SetupLevelChest() {
  const auto& model = Models().CoinChestConfigDataModel;
  // Wide, since the first chest may come at any level, a negative one too.
  const std::int64_t sinceFirst = std::int64_t{WonLevel()} - model.firstGiftPeriod;
  if (sinceFirst < 0) return Setup(*levelChest.bar, WonLevel(), model.firstGiftPeriod);
  Setup(*levelChest.bar, static_cast<int>(sinceFirst % model.giftPeriod), model.giftPeriod);
}

void DialogComplete::SetupJourneyChest() {
  const ContentChestBlockStep* step = GetCurrentJourneyChestBlockStep();
  Setup(*journeyChest.bar, GetCurrentAmountJourneyChest(),
        step ? step->levelCount : kEndlessJourneyTotal);
}

Routine DialogComplete::UpdateProgress() {
  co_await Seconds(DimmingDuration());
  const Tween filling = levelChest.bar->UpdateProgress(1).Join(journeyChest.bar->UpdateProgress(1));
  co_await filling;
  UpdateProgressBarCompleted();
}

void DialogComplete::UpdateProgressBarCompleted() {
  for (const Chest* chest : {&levelChest, &journeyChest}) {
    chest->skeleton->Play("Shake");
    chest->skeleton->Queue("Idle");
  }
  // Chests open one at a time. If both are full, the journey chest waits for the level chest's
  // Claim, where OnBtnClaimClick checks it again.
  if (CanOpenLevelChest()) {
    OpenChest(levelChest);
  } else if (CanOpenJourneyChest()) {
    OpenChest(journeyChest);
  } else {
    ShowPathOrButtons();
  }
}

// The chests

const ContentChestBlockStep* DialogComplete::GetCurrentJourneyChestBlockStep() const {
  return JourneyPositionOf(WonLevel()).step;
}

int DialogComplete::GetCurrentAmountJourneyChest() const {
  return JourneyPositionOf(WonLevel()).levelsDone;
}

bool DialogComplete::CanOpenLevelChest() const {
  return levelChest.bar->currentAmount >= levelChest.bar->totalAmount;
}

bool DialogComplete::CanOpenJourneyChest() const {
  // The bar stays full after the opening, so the flag is what stops the next Claim from opening
  // the chest again.
  return journeyChest.bar->currentAmount == journeyChest.bar->totalAmount && !isOpenJourneyChest;
}

std::optional<std::vector<RewardInfo>> DialogComplete::GetLevelChestRewards() const {
  if (!CanOpenLevelChest()) return std::nullopt;
  return AppUtils::levelChestReward();
}

std::vector<RewardInfo> DialogComplete::GetJourneyChestReward() const {
  const ContentChestBlockStep* step = GetCurrentJourneyChestBlockStep();
  return step ? AppUtils::PrizesOf(*step) : std::vector<RewardInfo>();
}

void DialogComplete::OpenChest(const Chest& chest) {
  // Must come first: it kills the tweens of the dimmed parts and zeroes their opacity, this
  // skeleton's too. The fade below then brings back the opened chest alone, without its card.
  Dim();
  chestTitle_->SetText(Localize(chest.title));
  reward_effects::PopIn(ribbon_, 1, delayOpenChest);

  tween::Opacity(chest.skeleton, 1, kChestFadeSeconds);
  // The chest travels to the place of btnNext, from where FanOut also sends the rewards.
  tween::Move(chest.skeleton, btnNext->object().WorldPosition(), delayOpenChest);
  tween::Scale(chest.skeleton, kOpenChestScale, delayOpenChest);
  StartAnimOpenChest(*chest.skeleton);
}

void DialogComplete::StartAnimOpenChest(Rig& skeleton) {
  skeleton.Play("Open");
  StartRoutine(reward_effects::LidFliesUp(skeleton.object()));
}

void DialogComplete::SkeletonLevelChestCompleted(const std::string& animation) {
  // Shake and Idle run on the same rig, so the name is checked: the end of Open alone brings out
  // the rewards.
  if (animation != "Open") return;
  levelChest.skeleton->Play("OpenIdle", {.loop = true});
  ShowRewardLevelChest();
}

void DialogComplete::SkeletonJourneyChestCompleted(const std::string& animation) {
  if (animation != "Open") return;
  journeyChest.skeleton->Play("OpenIdle", {.loop = true});
  ShowRewardJourneyChest();
}

void DialogComplete::ShowRewardLevelChest() {
  // The optional holds a value here, because this chest opens only with a full bar and the bar
  // keeps its amount until the next setup.
  FanOut(*GetLevelChestRewards(), RewardFanOut::Items::Gifts);
}

void DialogComplete::ShowRewardJourneyChest() {
  isOpenJourneyChest = true;
  FanOut(GetJourneyChestReward(), RewardFanOut::Items::Journey);
}

void DialogComplete::FanOut(std::vector<RewardInfo> rewards, RewardFanOut::Items items) {
  chestRewards->Show(
      std::move(rewards), RewardArc::Across(object().Size(), btnNext->object().LocalPosition()),
      [this] { StartRoutine(ShowBtnClaim()); }, items);
}

Routine DialogComplete::ShowBtnClaim() {
  // The burst is timed from the last reward's arrival, not from the moment that Claim comes in.
  StartRoutine(reward_effects::ShowFxButton(object(), btnClaim->object()));
  co_await Seconds(reward_effects::kClaimDelay);
  reward_effects::PopIn(btnClaim, 1, Models().AnimationTimeModel.animTimeShowBtnClaim)
      .SetEase(Ease::OutBounce);
}

void DialogComplete::OnBtnClaimClick() {
  // Has to precede OpenChest, whose new tweens and ribbon it would otherwise undo.
  PutChestsAway();
  if (CanOpenJourneyChest()) {
    OpenChest(journeyChest);
  } else {
    Undim();
    ShowPathOrButtons();
  }
  // If this Claim was the level chest's, the flag is still false even though the journey chest may
  // have begun to open, so the theme waits for the journey chest's own Claim.
  if (isOpenJourneyChest && LevelGui::Instance) LevelGui::Instance->ValidateTheme();
  AnalyticsManager::Instance().Log("claim_chest",
                                   {{"level", std::to_string(PlayerPref::Instance().Level)}});
}

void DialogComplete::PutChestsAway() {
  chestRewards->Clear();
  HideBtnClaim();
  ribbon_->SetActive(false);
  for (const Chest* chest : {&levelChest, &journeyChest}) {
    Rig& skeleton = *chest->skeleton;
    // A move or scale still under way would overwrite the position and size restored below.
    tween::KillAll(skeleton);
    skeleton.object().anchoredPosition = chest->startPos;
    skeleton.object().SetScale(1);
    if (skeleton.Animation() == "OpenIdle") skeleton.Play("OpenIdle2", {.loop = true});
  }
}

// Hides by opacity alone and leaves the parts active, so Undim needs only to raise it. The kill
// stops an Undim in progress from bringing them back.
void DialogComplete::Dim() {
  for (const auto& part : dimming) {
    tween::KillAll(part);
    part->opacity = 0;
  }
}

void DialogComplete::Undim() {
  for (const auto& part : dimming) tween::Opacity(part, 1, DimmingDuration());
}

// The win streak and the buttons

void DialogComplete::ShowPathOrButtons() {
  if (AppUtils::CanShowFortunePath()) {
    fortunePath->SetActive(true);
  } else {
    ShowBtnContinueAndHome();
  }
}

void DialogComplete::FortunePath_OnFortunePathOpenChest(const std::string& skinId, int index) {
  auto* ui = LevelUiOwner::Find();
  const auto rewards = AppUtils::GetRewardWinstreak(index);
  // With no owner or no rewards the path counts as completed, or the buttons would not come.
  if (!ui || !rewards) return FortunePath_onFortunePathCompleted();

  Dim();
  // The dialog may be gone or hidden when the chest is done, so the callback holds a handle and
  // checks it first.
  ui->ShowOpenChestWithVideo(skinId, *rewards, [self = Handle(*this)] {
    if (self && self->IsActiveAndEnabled()) self->FortunePath_onFortunePathCompleted();
  });
}

void DialogComplete::FortunePath_onFortunePathCompleted() {
  Undim();
  ShowBtnContinueAndHome();
}

void DialogComplete::ShowBtnContinueAndHome() {
  if (OffersNextLevel()) {
    reward_effects::PopIn(btnNext, kNextScale, Models().AnimationTimeModel.animTimeBtnContinue)
        .SetEase(Ease::OutBounce);
    StartRoutine(reward_effects::ShowFxButton(object(), btnNext->object()));
  }
  ShowHomeAndMultiplier();

  auto* ui = LevelUiOwner::Find();
  if (ui && AppUtils::CanShowRate()) ui->ShowDialogRateUs();
}

void DialogComplete::BtnX3_OnClick(int value) {
  // The qualified call reaches the base payment; an unqualified one would land in this override
  // and post itself again.
  MainThread().Post(*this, [this, value] { WinDialog::BtnX3_OnClick(value); });
}

void DialogComplete::OnBtnNextClick() {
  AdsController::Instance->ShowInter(AdsType::INTER_CONTINUE);
  AdsController::Instance->ShowBanner(true);
  LevelGui::Instance->NewGame(/*startAnim=*/true);
}

}  // namespace pellora
