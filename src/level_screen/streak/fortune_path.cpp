/*
 * Plays the progress of the win streak by one step whenever it is enabled. Advance first draws the
 * track as it stood before the latest win, then fills the next line, pops its point and raises an
 * event that depends on whether the step has a chest. The fade and the sequence are kept as
 * members so that disabling the object can kill them midway.
 */
#include "level_screen/streak/fortune_path.h"

#include <algorithm>

#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "level_screen/rewards/reward_effects.h"
#include "level_screen/streak/fortune_track.h"
#include "state/audio/audio_manager.h"
#include "state/controller/game_controller.h"

namespace pellora {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void FortunePath::Build() {
  object().SetSize(kSize);
  kit::Picture(object(), "board", "streak/board", Stretched());
  Object& plate =
      kit::Picture(object(), "plate", "streak/plate", {{0, -4}, {}, anchor::kTop}).object();
  kit::Title(plate, "title",
             {.text = "Win Streak",
              .at = {0, 3},
              .size = {220, 46},
              .fontSize = 34,
              .outline = palette::kReward.lip});
  track = object().AddChild("track", {{0, -56}, {564, 70}}).Add<FortuneTrack>(total);
}

void FortunePath::OnEnable() { StartRoutine(Advance()); }

void FortunePath::OnDisable() {
  fade_.Kill();
  step_.Kill();
}

Routine FortunePath::Advance() {
  object().opacity = 0;
  fade_ = tween::Opacity(*this, 1, kFadeSeconds);
  // The streak already counts the latest win, so the track starts one behind. A streak of 7 gives
  // 6: the track shows steps 7 to 12 with none reached, and 6 % 6 picks the first point. The lower
  // bound of 1 keeps a streak of 0 from giving a negative position.
  const int earlierWins = std::max(GameController::Instance->CurrentWinStreak, 1) - 1;
  track->Show(earlierWins);
  co_await Seconds(kFadeSeconds);

  FortunePathPoint& point = *track->fortunePathPoints[earlierWins % total];
  // The arguments run while the sequence is being put together, so the point is enabled at once,
  // but at scale 0 it stays unseen until its own tween begins.
  step_ = Sequence(*this)
              .Append(track->fortuneLines[earlierWins % total]->Progress())
              .AppendCallback([] { reward_effects::PlaySound(AudioManager::SFX_POP); })
              .Append(point.SetProcessToThisPoint(true, true));
  co_await step_;

  // The animated call returned before it got to the chest. This one sets the final scale and
  // switches the chest to its open pose.
  point.SetProcessToThisPoint(true, false);
  if (point.HasChest()) {
    onFortunePathOpenChest.Raise(ChestType::FortuneChest, point.index);
  } else {
    onFortunePathCompleted.Raise();
  }
}

}  // namespace pellora
