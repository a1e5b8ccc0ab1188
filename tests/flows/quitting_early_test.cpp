// The game may end at any moment between a win and the last of its presentations.

#include "flows/flow_test.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

using QuittingEarly = FlowTest;

TEST_F(QuittingEarly, AWonLevelKeepsItsCoinsItsStreakChestAndItsGoldenTiles) {
  SetRemote(R"({"win_streak_model": {"enabled": true, "durationInHours": 72,
      "streakRewards": {"1": [{"giftType": 5, "amount": 1000}]}}})");
  LaunchToHome([](PlayerPref& player) {
    player.Level = 20;
    while (!AppUtils::IsLevelHasGoldenTile(player.Level)) ++player.Level;
    player.Coin = player.Diamond = 0;
  });
  const int level = Player().Level;
  Tap("HomePage/BtnPlay");
  WinLevel();
  const PlayerPref saved = SavedPlayer();
  EXPECT_EQ(saved.Level, level + 1);
  EXPECT_GE(saved.Coin, 25);
  EXPECT_EQ(saved.Diamond, 1);
  ASSERT_GT(saved.CollectedGoldenTile, 0);

  // Two launches, because the second would show a chest paid twice. The win has left 1 diamond and
  // the streak chest holds 1000, so the first launch makes 1001, and 1001 / 1000 is 1. A second
  // payment would make it 2 or more.
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();
    Wait(1);
    EXPECT_EQ(SavedPlayer().Diamond / 1000, 1);
    EXPECT_EQ(SavedPlayer().CollectedGoldenTile, 0);
    // The tiles either still count towards the current quest step or have completed it and moved
    // the index on, perhaps leaving a count of 0, so the sum is tested.
    EXPECT_GT(SavedPlayer().CurrGoldenTile + SavedPlayer().CurrGoldenTileQuestIndex, 0);
  }
}

TEST_F(QuittingEarly, AWonMatchKeepsItsStepAndItsGift) {
  LaunchToHome([](PlayerPref& player) {
    player.Level = 31;
    player.Coin = 0;
  });
  Tap("btnFrog");
  Tap("FrogEventPanel/btnPlay");
  WinLevel();
  Relaunch();
  EXPECT_EQ(SavedPlayer().CurrentFrogIndex, 1);
  EXPECT_EQ(SavedPlayer().Coin, 30);
}

}  // namespace
}  // namespace pellora
