/*
 * Shows the win streak as a bobbing number on a side button, with the time left in the button's
 * tag. Both texts are read afresh from the GameController in each Update, so the button has no
 * copy that could fall out of date.
 */
#include "level_screen/streak/btn_win_streak.h"

#include "engine/tween/tween.h"
#include "foundation/kit/side_button.h"
#include "level_screen/count_down_clock.h"
#include "state/controller/game_controller.h"

namespace pellora {
namespace {

constexpr float kBobHeight = 5;
constexpr float kBobSeconds = 1;

}  // namespace

void BtnWinStreak::Build() {
  const kit::SideButtonParts parts = kit::MakeSideButton(object(), "icons/fire");
  clock = parts.tag;
  currCompleted =
      kit::Title(parts.icon.object(), "currCompleted",
                 {.at = {0, -17}, .size = {76, 52}, .fontSize = 38, .outline = palette::kWarn.lip});
}

void BtnWinStreak::Start() {
  const float rest = currCompleted->object().anchoredPosition.y;
  // The curve runs from 0 to 1 at half time and back to 0, so each one-second loop moves the
  // number by 5 and returns it to rest. Ending where it began lets the loops join without a jump.
  tween::AnchorMoveY(currCompleted, rest + kBobHeight, kBobSeconds)
      .SetEase(curve)
      .SetLoops(kForever);
}

void BtnWinStreak::Update() {
  const GameController& game = *GameController::Instance;
  currCompleted->SetText(std::to_string(game.CurrentWinStreak));
  clock->SetText(CountDownClock::FormatRemaining(game.winStreakRemaining));
}

}  // namespace pellora
