/*
 * Runs the frog's ladder, from building its rows to paying for a match and showing the result.
 * Results are saved before they are animated, so currentIdx, where the frog is shown, lags behind
 * the saved CurrentFrogIndex until the leap. ShowWin and ShowLose therefore need currentIdx still
 * at the step the match was played from. While inProcessing is set, scrolling and the Play button
 * are off. FollowWindow starts the panel over when the event's start time changes.
 */
#include "home/frog/frog_event_panel.h"

#include <algorithm>

#include "engine/text/localization.h"
#include "home/gui_manager.h"
#include "level_screen/rewards/reward_effects.h"
#include "state/analytics/analytics_manager.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/network/connection_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

/// Lets the cloud open before the frog moves.
constexpr float kPauseBeforeJump = 1;

// Shares of `animJumpTime`.
constexpr float kLeafBraces = 0.05f;
constexpr float kTakeOff = 0.2f;
constexpr float kFlight = 0.4f;

constexpr float kScrollSeconds = 1.3f;

/// Steps in this lowest part of the ladder scroll one further, to stay clear of the Play button.
constexpr float kLowerLadder = 0.4f;

const FrogEventDataModel& Model() { return RemoteConfigManager::Instance().FrogEventDataModel; }

/// The last entry stands for all beyond it.
template <class T>
T EntryFor(const std::vector<T>& list, int index) {
  // An empty list gives a free match or no rewards. With three entries, index 5 reads entry 2.
  if (list.empty()) return {};
  return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

// The ladder must exist before progress can be placed on it. FollowWindow runs before the draw is
// looked at because a new event clears isDraw, so an attempt from the old one is not given back.
void FrogEventPanel::OnEnable() {
  GUIManager::Instance->HideDiamondAndSetting();
  if (steps.empty()) BuildLadder();
  FollowWindow();
  if (isDraw) ReturnDrawnAttempt();
  ShowProgress();
}

void FrogEventPanel::Start() {
  btnClose->onClick.Subscribe(*this, [this] {
    if (!IsBusy()) SetActive(false);
  });
  btnPlay->onClick.Subscribe(*this, [this] { Play(); });
  btnDebugWin->SetActive(false);
  btnDebugLose->SetActive(false);
}

void FrogEventPanel::Update() {
  // Not while busy, since a restart would change currentIdx under a running leap.
  if (!IsBusy() && FollowWindow()) ShowProgress();
  scrollRect->SetEnabled(!inProcessing);
  btnPlayPvp->SetActive(!inProcessing && currentIdx != LastIdx());
}

void FrogEventPanel::OnDisable() {
  if (GUIManager::Instance) GUIManager::Instance->ShowDiamondAndSetting();
  isDraw = freeReplay_ = false;
  scrolling_.Kill();
}

// Steps are stored from the top down but numbered from the bottom up. With LastIdx() at 7, index 0
// is the start land at steps[7] and index 3 is steps[4]. Indices out of range land on the nearest
// end.
FrogStepItem& FrogEventPanel::StepAt(int index) const {
  return *steps[LastIdx() - std::clamp(index, 0, LastIdx())];
}

std::vector<RewardInfo> FrogEventPanel::RewardsOf(int index) const {
  std::vector<RewardInfo> rewards = EntryFor(Model().rewards, index);
  if (index == LastIdx() && Model().endBonus) rewards.push_back(*Model().endBonus);
  return rewards;
}

// A length of 8 gives the end land, leaves 6 down to 1 and the start land. Each row is inserted at
// the start land's place, pushing it down, so the children keep the same order as steps. A length
// below 2 still gives both lands.
void FrogEventPanel::BuildLadder() {
  steps.push_back(endLand);
  for (int number = std::max(Model().length, 2) - 2; number > 0; --number) {
    Object& row = contentPanel->AddChild("step" + std::to_string(number));
    row.SetSiblingIndex(startLand->object().SiblingIndex());
    steps.emplace_back(FrogStepItem::BuildLeaf(row, number));
  }
  steps.push_back(startLand);
}

bool FrogEventPanel::FollowWindow() {
  const PlayerPref& player = PlayerPref::Instance();
  const auto seen = std::exchange(windowStart_, player.TimeStartFrogEvent);
  // The first call only notes the start time; a restart is reported only when a known time has
  // changed.
  if (!seen || seen == windowStart_) return false;
  currentIdx = player.CurrentFrogIndex;
  isDraw = freeReplay_ = false;
  return true;
}

void FrogEventPanel::ShowProgress() {
  currentIdx = std::clamp(currentIdx, 0, LastIdx());
  for (int index = 0; index <= LastIdx(); ++index) {
    const bool won = index <= PlayerPref::Instance().CollectedFrogGiftIndex;
    // A gift still owed already counts as collected in the save, but stays closed until ShowWin
    // opens it.
    StepAt(index).SetCollected(won && index != owedGift_);
  }
  StartRoutine(PlaceFrogOnceLaidOut());
  SetupBtnPvp();
}

Routine FrogEventPanel::PlaceFrogOnceLaidOut() {
  // Rows added in this frame get their positions only when layout runs.
  co_await EndOfFrame();
  PlaceFrog();
}

void FrogEventPanel::PlaceFrog() {
  for (const auto& step : steps) step->ShowNavigator(false);
  FrogStepItem& step = StepAt(currentIdx);
  SnapTo(step.object(), /*anim=*/false);
  frog->SitOn(step.Seat());
  step.ShowNavigator(true);
}

// Turns a row's place among the children into a scroll position measured from the top. With eight
// children a share is 0.125: row 2 has height 0.75 and scrolls to 0.25, while row 6 has 0.25, is
// lowered to 0.125 and scrolls to 0.875.
void FrogEventPanel::SnapTo(const Object& target, bool anim) {
  const float share = 1 / static_cast<float>(contentPanel->Children().size());
  float height = 1 - static_cast<float>(target.SiblingIndex()) * share;
  if (height < kLowerLadder) height -= share;

  const auto scroll = [this](float fromTop) { scrollRect->SetNormalizedPosition(fromTop); };
  scrolling_.Kill();
  if (!anim) return scroll(1 - height);
  scrolling_ =
      tween::Number(*this, scrollRect->NormalizedPosition(), 1 - height, kScrollSeconds, scroll);
}

// Play counts an attempt only from the start land, so only there is one taken back. The coins are
// not returned; the replay is free instead.
void FrogEventPanel::ReturnDrawnAttempt() {
  PlayerPref& player = PlayerPref::Instance();
  if (currentIdx != 0 || player.FrogEventPlayCount <= 0) return;
  --player.FrogEventPlayCount;
  player.Save();
  freeReplay_ = true;
}

void FrogEventPanel::SetupBtnPvp() {
  const int price = EntryFor(Model().costs, PlayerPref::Instance().FrogEventPlayCount);
  btnPlayPvp->SetCost(currentIdx != 0 || freeReplay_ ? 0 : price);
}

// The price is refreshed first, so the sum charged is the one on the button. The attempt is
// counted only once the connection and the coins have been checked, and one save covers both count
// and payment.
void FrogEventPanel::Play() {
  SetupBtnPvp();
  if (IsBusy()) return;

  GUIManager& ui = *GUIManager::Instance;
  if (const auto reason = ConnectionManager::WhyOffline()) return ui.ShowToast(Localize(*reason));
  PlayerPref& player = PlayerPref::Instance();
  const int cost = btnPlayPvp->cost;
  if (player.Coin < cost) return ui.ShowDialogIAP();

  if (currentIdx == 0) AddTo(player.FrogEventPlayCount, 1);
  AnalyticsManager::Instance().Log("play_pvp_click", {{"step_index", currentIdx}, {"cost", cost}});
  player.AddCoin(-cost);
  player.Save();
  ui.ShowMatchingPvp();
}

// Leaves currentIdx alone, as Leap moves it. A gift is owed only beyond the highest step ever
// collected: after a fall with 3 collected, steps 1 to 3 give nothing and step 4 does.
void FrogEventPanel::RecordWin() {
  if (steps.empty()) BuildLadder();
  FollowWindow();
  PlayerPref& player = PlayerPref::Instance();
  player.CurrentFrogIndex = std::min(currentIdx + 1, LastIdx());
  if (player.CurrentFrogIndex > player.CollectedFrogGiftIndex) {
    owedGift_ = player.CollectedFrogGiftIndex = player.CurrentFrogIndex;
    AppUtils::OweChest(RewardsOf(*owedGift_));
  }
  player.Save();
}

Routine FrogEventPanel::ShowWin() {
  inProcessing = true;
  RecordWin();
  const int reached = PlayerPref::Instance().CurrentFrogIndex;
  const Handle<FrogStepItem> step = StepAt(reached);
  co_await Seconds(kPauseBeforeJump);

  const Action brace = [step] {
    if (!step->isEndLand) step->RockLeaf("In");
  };
  co_await Leap("Jump", step->Seat(), brace);
  frog->skeleton->Queue("Idle1", {.loop = true});
  SetupBtnPvp();
  inProcessing = false;
  SnapTo(step->object(), /*anim=*/true);
  frog->SitOn(step->Seat());
  step->ShowNavigator(true);

  // Leap returns when the flight ends, at 0.6 of the jump; the remaining 0.4 lets the landing play
  // out before the chest opens.
  co_await Seconds(animJumpTime * (1 - kTakeOff - kFlight));
  // Emptied as it is read, so one win opens one chest.
  if (!std::exchange(owedGift_, {})) co_return;
  step->OpenGift();
  GUIManager::Instance->ShowOpenPvpChest(RewardsOf(reached));
}

// The saved index drops to 0 at once, but currentIdx keeps its place so the frog falls from where
// it stood. Leap moves it one step on, and it returns to 0 after the splash.
Routine FrogEventPanel::ShowLose() {
  inProcessing = true;
  PlayerPref::Instance().CurrentFrogIndex = 0;
  PlayerPref::Save();
  co_await Seconds(kPauseBeforeJump);

  const Handle<FrogStepItem> step = StepAt(currentIdx + 1);
  lastFailLeaf = step->leaf;
  const Action giveWay = [this, step] {
    step->RockLeaf("Fail");
    fxSplash->object().SetParent(lastFailLeaf->object());
    fxSplash->object().SetLocalPosition({});
    fxSplash->SetActive(true);
    fxSplash->Play("FxSplash");
  };
  co_await Leap("JumpFail", lastFailLeaf->object(), giveWay);
  reward_effects::PlaySound("sounds/frog_splash");

  // The wait also ends when the panel is switched off, so it does not hang on the animation alone.
  const Until splashEnded([this] { return !fxSplash->IsPlaying() || !IsActiveAndEnabled(); });
  co_await splashEnded;
  fxSplash->SetActive(false);
  currentIdx = 0;
  PlaceFrog();
  frog->skeleton->Play("Revive");
  frog->skeleton->Queue("Idle1", {.loop = true});
  SetupBtnPvp();
  inProcessing = false;
}

Routine FrogEventPanel::Leap(const char* animation, Handle<Object> landing, Action landingReacts) {
  // Taken before currentIdx moves on, since the step left behind still has to rock and lose its
  // navigator.
  const Handle<FrogStepItem> left = StepAt(currentIdx);
  currentIdx = std::min(currentIdx + 1, LastIdx());
  frog->skeleton->Play(animation);
  tween::DelayedCall(*this, animJumpTime * kLeafBraces, std::move(landingReacts));
  co_await Seconds(animJumpTime * kTakeOff);

  left->ShowNavigator(false);
  left->RockLeaf("Out");
  reward_effects::PlaySound("sounds/frog_jump");
  const Tween flight = tween::Move(frog, landing->WorldPosition(), animJumpTime * kFlight);
  co_await flight;
}

}  // namespace pellora
