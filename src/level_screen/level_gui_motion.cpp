// What the screen shows for each kind of level, and how it comes and goes.

#include <fmt/core.h>

#include "foundation/extensions/spiral_flight.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/pools/pool_particle.h"
#include "level_screen/level_gui.h"
#include "level_screen/level_ui_owner.h"
#include "level_screen/player_cards.h"
#include "level_screen/pvp_score_panel.h"
#include "state/ads/ads_controller.h"
#include "state/ads/ads_manager.h"
#include "state/audio/vibration_manager.h"

namespace pellora {
namespace {

constexpr float kSlideTime = 0.6f;
constexpr float kFadeTime = 0.3f;

// Anchored heights.
constexpr float kTopBarRest = -10;
constexpr float kGoldenRest = -12;
constexpr float kProfileRest = -15;
constexpr float kGapAboveScreen = 10;

/// The share of the board-progress bar that is its first disc.
constexpr float kFirstBoardFill = 0.28089887f;
constexpr float kProgressTime = 0.8f;

constexpr float kGoldFlightTime = 0.8f;
constexpr float kGoldFlightAngle = 270;
constexpr float kGoldSwell = 1.4f;
// Shorter than the flight, so the counter answers 0.2 seconds before the gold comes to rest.
constexpr float kGoldArrivalDelay = 0.6f;
constexpr float kCounterSwell = 1.1f;
constexpr float kCounterSwellTime = 0.2f;

// Expects a part whose pivot is on its top edge: one 84 high goes to 94, which leaves its lower
// edge 10 above the anchor. Opacity is restored because FadeOutScreen leaves it at 0.
void ParkAboveScreen(ObjectRef part, bool shown) {
  part->SetActive(shown);
  part->opacity = 1;
  part->anchoredPosition.y = part->Size().y + kGapAboveScreen;
}

// Lasts twice `secondsEachWay` and ends at `rest`, so callers pass the scale that the object
// should keep.
Sequence Swell(Object& object, float rest, float peak, float secondsEachWay) {
  return Sequence(object)
      .Append(tween::Scale(object, peak, secondsEachWay))
      .Append(tween::Scale(object, rest, secondsEachWay));
}

}  // namespace

// Puts each part at the start of its entrance, hidden or out of sight, for BringInBars to move in.
// Running motions are killed first, or they would go on pulling the parts away from the places set
// here.
void LevelGui::ResetGui() {
  barMotion_.Kill();
  boosterMotion_.Kill();
  const bool banner = AdsController::Instance && AdsController::Instance->AllowsBanner();
  // Must come before the boosters are placed, since HeightBelowScreen measures from the lower edge
  // of this canvas, which the banner moves.
  canvas->Place(Stretched({.bottom = banner ? AdsManager::kBannerHeight : 0}));

  const bool match = IsMatch();
  ParkAboveScreen(goldenUI, !match && levelProperty.goldenTileQuest);
  ParkAboveScreen(topPannel, !match);
  // The settings belong to the UI owner.
  ParkAboveScreen(btnSetting, !match && LevelUiOwner::Find());
  ParkAboveScreen(myProfile, match);
  ParkAboveScreen(opProfile, match);
  ParkAboveScreen(score, match);

  nameText->SetText(levelProperty.name);
  // The page marks and the clock share one place under the name, so a timed level shows the clock
  // even when it has several boards.
  paging->SetActive(levelProperty.boardProperties.size() > 1 && !levelProperty.isTimer);
  time->SetActive(levelProperty.isTimer);
  pvpTime->object().Parent()->SetActive(levelProperty.isTimer);
  score->SetLeftScore(0);
  score->SetRightScore(0);

  levelController->boardContainer->opacity = 1;
  levelController->tileHolder2->SetActive(match);
  levelController->tileHolder2->opacity = 0;
  for (const auto& faded : fade) faded->opacity = 0;

  for (const auto& booster : {btnSuperUndo, btnUndo, btnShuffle}) {
    booster->SetActive(!match || booster == btnShuffle);
    booster->anchoredPosition.y = HeightBelowScreen(*booster);
  }
  // Alone in a match, the shuffle takes the middle.
  btnShuffle->anchoredPosition.x = match ? 0 : -btnSuperUndo->anchoredPosition.x;
}

// Booster heights count from the canvas, whose lower edge can lie above the screen's. With 100
// units between the two and a button 120 high the result is -220, a whole button height below the
// screen's edge.
float LevelGui::HeightBelowScreen(const Object& button) const {
  const float reserved = canvas->OnCanvas().Bounds().min.y - object().OnCanvas().Bounds().min.y;
  return -reserved - button.Size().y;
}

// Moves the parts of both kinds of level without asking which is played, because ResetGui has
// already switched off those that don't belong.
void LevelGui::BringInBars() {
  const Sequence motion = Sequence(*this)
                              .Join(tween::AnchorMoveY(goldenUI, kGoldenRest, kSlideTime))
                              .Join(tween::AnchorMoveY(topPannel, kTopBarRest, kSlideTime))
                              .Join(tween::AnchorMoveY(btnSetting, kTopBarRest, kSlideTime))
                              .Join(tween::AnchorMoveY(myProfile, kProfileRest, kSlideTime))
                              .Join(tween::AnchorMoveY(opProfile, kProfileRest, kSlideTime))
                              .Join(tween::AnchorMoveY(score, 0, kSlideTime))
                              .Join(tween::Opacity(levelController->tileHolder2, 1, kFadeTime));
  for (const auto& faded : fade) motion.Join(tween::Opacity(faded, 1, kFadeTime));
  barMotion_ = motion;
  SlideBoosters(/*in=*/true);
}

void LevelGui::FadeOutScreen() {
  // Completed, not killed: the bars jump to their resting places, and an entrance still running
  // can't raise the opacities that are about to fall.
  barMotion_.Complete();
  const Sequence motion(*this);
  for (const ObjectRef part : std::initializer_list<ObjectRef>{
           goldenUI, btnSetting, topPannel, myProfile, opProfile, score,
           levelController->tileHolder, levelController->tileHolder2,
           levelController->boardContainer}) {
    // The page marks and the clock fade along with `topPannel`, their parent. The boosters are not
    // in the list, as SlideBoosters takes them away by moving them.
    motion.Join(tween::Opacity(part, 0, kFadeTime));
  }
  barMotion_ = motion;
}

Tween LevelGui::SlideBoosters(bool in) {
  boosterMotion_.Kill();
  const Sequence motion(*this);
  for (const auto& [booster, rest] :
       {std::pair{btnSuperUndo, superUndoY}, {btnUndo, undoY}, {btnShuffle, shuffleY}}) {
    // The height out of sight is worked out at each call, as it changes with the room kept for the
    // banner.
    const float height = in ? rest : HeightBelowScreen(*booster);
    // OutBack runs a little past the target before it settles.
    motion.Join(tween::AnchorMoveY(booster, height, kSlideTime).SetEase(Ease::OutBack));
  }
  return boosterMotion_ = motion;
}

void LevelGui::ShowTime() { (IsMatch() ? pvpTime : timeText)->SetText(FormatTime(duration)); }

void LevelGui::ShowProgress(int index) {
  progressMotion_.Kill();
  // The first board sets the bar at once, which also undoes a full bar from an earlier level. Any
  // later index fills it to the end, so the bar tells only two stages apart.
  if (index == 0) {
    activePage->fillAmount = kFirstBoardFill;
  } else {
    progressMotion_ = tween::Fill(*activePage, 1, kProgressTime);
  }
}

void LevelGui::ShowGoldenCount(Tile* tile, int collected, int count) {
  goldenText->SetText(fmt::format("{}/{}", collected, count));
  // Without a tile only the text changes, as there is no place for a flight to start from.
  if (!tile) return;

  const float boardScale = levelController->BoardScale();
  Object& flight =
      PoolManager::Instance->poolFxGoldCollect->PlayAt(*fxContainer, tile->object().WorldPosition())
          .object();
  flight.SetScale(boardScale);
  VelkinExtension::DoCurve(flight, goldenTile->WorldPosition(), kGoldFlightAngle, kGoldFlightTime);

  Object& gold = *flight.Children().front();
  // Effects come from a pool, so this one may still stand at the -360 of its last flight and would
  // then not turn.
  gold.rotation = 0;
  // Cancels the scale of the parent, so the gold has the same size on any board: at a board scale
  // of 0.8 it gets 1.25, and 0.8 * 1.25 = 1. The peak below is 1.4 / 0.8 = 1.75, seen as 1.4.
  gold.SetScale(1 / boardScale);
  tween::Rotate(gold, -360, kGoldFlightTime);
  // Half the flight each way puts the largest size at 0.4 seconds, midway.
  Swell(gold, 1 / boardScale, kGoldSwell / boardScale, kGoldFlightTime / 2);

  tween::DelayedCall(*this, kGoldArrivalDelay, [this] {
    // The screen may have been switched off during the delay, and then the arrival shows nothing.
    if (!IsActiveAndEnabled()) return;
    PoolManager::Instance->poolFxGoldCollectEnd->PlayAt(*fxContainer, goldenTile->WorldPosition());
    VibrationManager::VibrateLight();
    Swell(*goldenUI, 1, kCounterSwell, kCounterSwellTime);
  });
}

void LevelGui::FadeInBackground(Sprite picture) {
  background->sprite = std::move(picture);
  // The new picture replaces the old one at once and rises from clear, so the two are never
  // blended.
  background->color.a = 0;
  tween::Fade(*background, 1, kFadeTime);
}

}  // namespace pellora
