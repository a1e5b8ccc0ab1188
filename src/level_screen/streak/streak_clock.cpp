/*
 * Builds a tag with a clock icon and writes the streak's remaining time into it on each Update,
 * and also on enabling, so that a reopened screen does not begin with an old time.
 */
#include "level_screen/streak/streak_clock.h"

#include "foundation/kit/kit.h"
#include "level_screen/count_down_clock.h"
#include "state/controller/game_controller.h"

namespace pellora {

void StreakClock::Build() {
  object().SetSize({190, 48});
  kit::Picture(object(), "tag", "ui/tag", Stretched());
  kit::Picture(object(), "icon", "icons/clock", {{12, 3}, {60, 60}, anchor::kLeft});
  clock = kit::Caption(object(), "clock", {.at = {18, 2}, .size = {130, 42}, .fontSize = 30});
}

void StreakClock::Update() {
  clock->SetText(CountDownClock::FormatRemaining(GameController::Instance->winStreakRemaining));
}

}  // namespace pellora
