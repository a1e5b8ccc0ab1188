/*
 * Checks that hiding the window stops the puzzle's countdown while lives go on refilling by the
 * clock.
 */
#include "flows/flow_test.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

using HiddenWindow = FlowTest;

TEST_F(HiddenWindow, LivesRefillWhileThePuzzlesClockWaits) {
  constexpr double kTwoRefills = 61 * 60;
  LaunchToHome([](PlayerPref& player) { player.Level = 8; });
  // Losing three leaves room for the two that come back.
  Player().DecreaseLives(3);
  Tap("TabDaily");
  Tap("DailyPage/btnPlay");
  TapLosingTiles(1);
  Wait(2);
  const int lives = Player().Life;
  const std::string timeLeft = TextOf("timeText");

  driver().Hide();
  Wait(5);
  driver().ShiftClock(kTwoRefills);
  Wait(2);
  driver().Show();
  EXPECT_EQ(TextOf("timeText"), timeLeft);
  // Over a second, so that the shown time must have changed.
  Wait(1.1);
  EXPECT_NE(TextOf("timeText"), timeLeft);
  EXPECT_FALSE(Shown("DialogGameOver"));
  EXPECT_EQ(Player().Life, lives + 2);
}

}  // namespace
}  // namespace pellora
