/*
 * Turns a streak count into the state of the points and lines. Show picks the cycle, gives each
 * point its step and marks those already reached; after that a caller can animate the next line
 * and point through the tweens returned here.
 */
#include "level_screen/streak/fortune_track.h"

#include <algorithm>
#include <cstdint>

#include "state/economy/app_utils.h"
#include "state/saturating.h"

namespace pellora {
namespace {

constexpr float kFillSeconds = 0.3f;

}  // namespace

void FortunePathPoint::Setup() {
  // The sum is made in 64 bits because `index` may have been held at the largest int.
  txtStep->SetText(std::to_string(std::int64_t{index} + 1));
  toolTip->SetActive(HasChest());
  SetProcessToThisPoint(false, true);
}

bool FortunePathPoint::HasChest() const { return AppUtils::GetRewardWinstreak(index).has_value(); }

Tween FortunePathPoint::SetProcessToThisPoint(bool isDone, bool animation) {
  streakPoint->SetEnabled(isDone);
  if (isDone && animation) {
    streakPoint->object().SetScale(0);
    // The scale starts from 0, so adding 1 ends at full size; the curve overshoots to 1.3 on the
    // way.
    return tween::BlendableScaleBy(streakPoint, 1, animationTime).SetEase(scale);
  }
  streakPoint->object().SetScale(1);
  skeleton->Play(isDone ? "OpenIdle2" : "Idle", {.loop = true});
  return {};
}

Tween FortuneLine::Progress() { return tween::Fill(*fill, 1, kFillSeconds); }

void FortuneTrack::Show(int streak) {
  const int wins = std::max(streak, 0);
  // With 6 points, a streak of 8 gives 2 reached points and the indices 6 to 11. A streak of 6
  // gives 0 reached, so a finished cycle gives way to the next, empty one.
  const int reached = wins % total;
  for (int i = 0; i < total; ++i) {
    FortunePathPoint& point = *fortunePathPoints[i];
    point.index = SaturatingSum(wins - reached, i);
    point.Setup();
    if (i < reached) {
      point.SetProcessToThisPoint(true, false);
      fortuneLines[i]->ProgressNoAnimation();
    } else {
      fortuneLines[i]->Reset();
    }
  }
}

}  // namespace pellora
