/*
 * Plays the golden tile quest on the home page, a bar that fills with the tiles won in levels and
 * pays a gift at the end of each step. A remote configuration with small targets and a save at a
 * chosen step come first. Each hand-over is then made by leaving the home page, setting the
 * collected tiles and coming back. The gift and the new count are saved on arrival, while the bar,
 * the dialog and the counters show them later, so most tests look at both moments.
 */
#include "flows/flow_test.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr const char* kBar = "goldenTileQuest/progressBar";
constexpr const char* kClock = "goldenTileQuest/countDownClock";
constexpr const char* kClaim = "DialogGoldenQuestReward/btnClaim";
// Three days in seconds; just after a start the clock therefore reads "2d 23h".
constexpr double kPeriod = 3 * 24 * 60 * 60;

class GoldenQuestFlow : public FlowTest {
 protected:
  void LaunchAtStep(int step, int tiles) {
    // Set before the launch, so the quest is in force from the first frame. The tests rely on
    // these gifts: 70 coins for the first step, an hour of infinity life for the second and 9
    // diamonds for the third.
    SetRemote(R"({"golden_tile_quest": {
      "firstLevelToShow": 6, "levelFrequency": 2, "goldenTileQuestSteps": [
        {"targetGoldenTileCount": 10, "gifts": [{"giftType": 4, "amount": 70}]},
        {"targetGoldenTileCount": 12, "gifts": [{"giftType": 2, "amount": 3600}]},
        {"targetGoldenTileCount": 14, "gifts": [{"giftType": 5, "amount": 9}]},
        {"targetGoldenTileCount": 16, "gifts": [{"giftType": 0, "amount": 1}]}]}})");
    LaunchToHome([=](PlayerPref& player) {
      player.Level = 7;
      player.Coin = 100;
      player.Diamond = 0;
      player.CurrGoldenTileQuestIndex = step;
      player.CurrGoldenTile = tiles;
    });
  }

  /// Returns as the tiles set out for the bar.
  void ArriveWith(int tiles) {
    Tap("TabDaily");
    UntilGone("HomePage");
    // Set only once the home page has gone, because it is the return to it that hands the tiles
    // over.
    Player().CollectedGoldenTile = tiles;
    Tap("TabHome");
    Until("DialogReward");
  }

  void Claim() {
    Tap(kClaim);
    UntilGone("DialogGoldenQuestReward");
  }

  void ExpectBarAtRest(const std::string& bar) {
    // Gives the bar and the rest of the arrival time to finish. The state must then be back to
    // `Lobby` and nothing may cover the buttons.
    Wait(3);
    EXPECT_EQ(TextOf(kBar), bar);
    EXPECT_EQ(GameController::Instance->state, GameState::Lobby);
    EXPECT_TRUE(Reachable("HomePage/BtnPlay"));
    EXPECT_TRUE(Reachable("goldenTileQuest/btnGift"));
    EXPECT_TRUE(Reachable("btnCoin"));
  }
};

TEST_F(GoldenQuestFlow, TilesFillTheStepWhoseGiftIsSavedBeforeItIsPresented) {
  LaunchAtStep(0, 5);
  ArriveWith(3);
  ExpectBarAtRest("8/10");
  Shot("golden_quest");

  ArriveWith(5);
  // Read while the tiles are still being shown: 8 and 5 make 13, of which 10 fill the step and 3
  // carry over, and the 70 coins are already in the save.
  EXPECT_EQ(SavedPlayer().Coin, 170);
  EXPECT_EQ(SavedPlayer().CurrGoldenTileQuestIndex, 1);
  EXPECT_EQ(SavedPlayer().CurrGoldenTile, 3);
  UntilGone("DialogReward");
  EXPECT_FALSE(Reachable("HomePage/BtnPlay")) << "while the bar fills";

  Until(kClaim);
  Wait(0.5);
  Shot("golden_quest_reward");
  EXPECT_EQ(TextOf(kBar), "10/10");
  EXPECT_EQ(TextOf("DialogGoldenQuestReward/go"), "70");
  // The counter keeps the old balance until the gift has been claimed.
  EXPECT_EQ(TextOf("btnCoin"), "100");

  // Gives the arrival something more to present, so the test can tell that it continues after the
  // claim.
  Player().CollectedDiamond = 2;
  Claim();
  EXPECT_TRUE(Shown("DialogReward")) << "the arrival goes on";
  EXPECT_EQ(GameController::Instance->state, GameState::HomeGift);
  ExpectBarAtRest("3/12");
  EXPECT_EQ(TextOf("txtAmountGift"), "60:00");
  EXPECT_EQ(TextOf("btnCoin"), "170");
}

TEST_F(GoldenQuestFlow, OneHandOverFillsOneStepAndTheLastStepRestarts) {
  LaunchAtStep(1, 0);
  ArriveWith(30);
  Claim();
  // 30 tiles would be enough for two steps, but one hand-over completes only one: 30 - 12 leaves
  // 18 of 14.
  ExpectBarAtRest("18/14");
  EXPECT_EQ(Player().Diamond, 0);

  const auto periodStart = Player().TimeStartGoldenTileQuest;
  // One more tile makes 19 of 14 and completes the third step. The quest then goes back to the
  // first, drops the 5 left over and begins a new period.
  ArriveWith(1);
  Claim();
  ExpectBarAtRest("0/10");
  EXPECT_EQ(Player().Diamond, 9);
  EXPECT_GT(Player().TimeStartGoldenTileQuest, periodStart);
}

TEST_F(GoldenQuestFlow, ThePeriodRunsOutUnlessTheClockWasSetBack) {
  LaunchAtStep(2, 4);
  EXPECT_EQ(TextOf(kClock), "2d 23h");
  // A clock set back ten days must not count as the end of the period, so the progress stays. It
  // is put right again before the real end is tried.
  WallClock().Advance(-10 * kMsPerDay);
  ExpectBarAtRest("4/14");
  WallClock().Advance(10 * kMsPerDay);

  // Two hours before the end the quest still stands at 4 of 14; the next two hours finish the
  // period.
  Relaunch(kPeriod - 2 * 60 * 60);
  EXPECT_EQ(TextOf(kClock), "1h 59m");
  EXPECT_EQ(TextOf(kBar), "4/14");
  WallClock().Advance(2 * kMsPerHour);
  ExpectBarAtRest("0/10");
  EXPECT_EQ(TextOf(kClock), "2d 23h");
}

TEST_F(GoldenQuestFlow, APeriodThatEndsDuringAHandOverStillPresentsItsGift) {
  LaunchAtStep(1, 11);
  ArriveWith(4);
  // 11 and 4 tiles have already filled the step of 12. Ending the period now must not cost the
  // player the gift, but the 3 tiles left over are lost.
  WallClock().Advance(3 * kMsPerDay);
  Until(kClaim);
  EXPECT_EQ(TextOf("DialogGoldenQuestReward/go"), "60:00");
  Claim();
  ExpectBarAtRest("0/10");
}

TEST_F(GoldenQuestFlow, AListThatShrinksRestartsTheQuest) {
  // Step 40 is far beyond the list, so the quest has to start again at the first step.
  LaunchAtStep(40, 3);
  EXPECT_EQ(TextOf(kBar), "0/10");

  Player().CurrGoldenTileQuestIndex = 2;
  ArriveWith(15);
  // Cuts off the step whose gift is being presented. The dialog must still show its 9, so the gift
  // cannot be looked up again by index at this point.
  RemoteConfigManager::Instance().GoldenTileQuestConfig.goldenTileQuestSteps.resize(2);
  Until(kClaim);
  EXPECT_EQ(TextOf("DialogGoldenQuestReward/go"), "9");
  Claim();
  ExpectBarAtRest("0/10");

  Player().CurrGoldenTileQuestIndex = 2;
  ArriveWith(4);
  ExpectBarAtRest("4/10");
  // With two steps left in the list, index 2 is out of range; the tiles count towards the first
  // step instead.
  EXPECT_EQ(SavedPlayer().CurrGoldenTileQuestIndex, 0);
}

}  // namespace
}  // namespace pellora
