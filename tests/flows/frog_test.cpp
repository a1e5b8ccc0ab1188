/*
 * Plays the frog ladder, where a won match moves the frog up one leaf and a lost one drops it to
 * the start. Each test writes a position into the save, opens the ladder from the home page, and
 * then either plays a real match or raises its result through `GUIManager`. Checks go against both
 * the screen and the save, since the save must already be right while an animation still runs. A
 * match from the start land costs coins by the number of attempts so far; one from a leaf is free
 * and counts no attempt.
 */
#include "engine/core/context.h"
#include "flows/flow_test.h"
#include "home/frog/frog_event_panel.h"
#include "home/gui_manager.h"
#include "platform/socket/desktop_reachability.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/network/connection_manager.h"
#include "state/prefs/player_pref.h"
#include "state/prefs/remote_pref.h"

namespace pellora {
namespace {

constexpr int kCoins = 1000;
constexpr const char* kPlay = "FrogEventPanel/btnPlay";
constexpr const char* kClose = "FrogEventPanel/btnClose";
constexpr const char* kClaimChest = "DialogOpenPvpChest/btnClaim";

class FrogFlow : public FlowTest {
 protected:
  // Where the save puts the player: `step` 0 is the start land, 3 the leaf of "step3", and a win
  // from 6 reaches the end land. `gifts` is the highest step whose gift has been taken, which can
  // be above `step` after a fall.
  struct Progress {
    int step = 0;
    int attempts = 0;
    int gifts = 0;
    int coins = kCoins;
  };

  void OpenLadder(Progress progress) {
    LaunchToHome([&](PlayerPref& player) {
      player.Level = 31;
      player.Coin = progress.coins;
      // Starts the event's window at the launch, so that it cannot run out during a test unless
      // the clock is moved.
      player.TimeStartFrogEvent = AppUtils::GetCurrentMilliseconds();
      player.CurrentFrogIndex = progress.step;
      player.FrogEventPlayCount = progress.attempts;
      player.CollectedFrogGiftIndex = progress.gifts;
    });
    // Far above level 31, so the player stays below the level at which ads begin.
    RemoteConfigManager::Instance().MinLevelShowAds = 1000;
    Tap("btnFrog");
    Wait(0.1);
  }

  // Shortens all the daily puzzles, so it does not matter which one the match uses. Call it before
  // the match starts. When nobody taps, the tests expect 30 seconds to end in a loss and 2 seconds
  // in a draw.
  void LimitMatchesTo(int seconds) {
    for (auto& puzzle : Player().MonthlyQuest.dailyQuests) puzzle.levelModel.duration = seconds;
  }

  /// Gives the slogan of the result, and returns with the ladder on show.
  std::string LeaveResult(const std::string& picture) {
    // The long patience covers the search for an opponent and a whole match that is left to run
    // out.
    Until("DialogPvpComplete/btnHome", 60);
    Wait(1.2);
    Shot(picture);
    const std::string slogan = Get<Rig>("DialogPvpComplete/slogan").Skin();
    DoubleTap("DialogPvpComplete/btnHome");
    Until("FrogEventPanel");
    return slogan;
  }

  /// As after a match that ended so.
  void Win() { GUIManager::Instance->ShowPvpWin(); }
  // Skips the match and shows only its result on the ladder; returns once the frog is back and the
  // next match can be started.
  void Fall() {
    GUIManager::Instance->ShowPvpLose();
    Until("startLand/frog");
    Until(kPlay);
  }

  // Waits for the leaf before the start land, so a frog that was simply put at the start would not
  // pass. The play button must be reachable and not just shown, which also proves that no dialog
  // is left over it.
  void ExpectFallFrom(const std::string& step) {
    Until(step + "/leaf/frog");
    Until("startLand/frog");
    Until([this] { return Reachable(kPlay); });
    EXPECT_EQ(SavedPlayer().CurrentFrogIndex, 0);
  }

  // "free" is this helper's own word for a button that shows no amount.
  std::string Price() { return Shown("btnPlay/amount") ? TextOf("btnPlay/amount") : "free"; }
  bool IsOpened(const std::string& step) { return Get<FrogStepItem>(step).isCollected; }
};

TEST_F(FrogFlow, AWonMatchHopsOneLeafUpAndOpensItsGift) {
  OpenLadder({.attempts = 1});
  Shot("frog_ladder");
  EXPECT_EQ(Price(), "25");
  EXPECT_FALSE(Shown("UserInfoUI/btnSetting"));

  // The second tap must not start or charge a second match: the coins go from 1000 to 975 and the
  // attempts from 1 to 2, once each.
  DoubleTap(kPlay);
  Wait(1);
  Shot("match_searching");
  EXPECT_TRUE(ShowsText("Searching for Opponent"));
  EXPECT_EQ(SavedPlayer().Coin, kCoins - 25);
  EXPECT_EQ(SavedPlayer().FrogEventPlayCount, 2);

  // Without user information the player's card has to fall back to "You" and the unknown flag.
  // This happens before the card is shown.
  RemotePref::Instance().UserInfo.reset();
  Until("DialogMatchingPvp/me");
  Wait(1);
  Shot("match_found");
  EXPECT_EQ(TextOf("me/txtName"), "You");
  EXPECT_EQ(SpriteOf("me/flag"), "flags/unknown");
  const std::string opponent = TextOf("opp/txtName");

  UntilGone("DialogMatchingPvp");
  WinLevel();
  Until("DialogPvpComplete");
  EXPECT_EQ(TextOf("name2"), opponent);
  EXPECT_EQ(LeaveResult("match_won"), "YouWin");
  EXPECT_EQ(SavedPlayer().CurrentFrogIndex, 1);

  Wait(1.5);
  Shot("frog_jump");
  Until("step1/leaf/frog");
  // Sent through the driver, which presses without the waiting that `Tap` does. A press on the
  // close button at this moment must not take the ladder away before the gift is claimed.
  driver().Tap(kClose);
  Tap(kClaimChest);
  UntilGone("DialogOpenPvpChest");
  Shot("frog_on_leaf");
  // The entry cost 25 and the first gift pays 30, so 1005 are left.
  EXPECT_EQ(SavedPlayer().Coin, kCoins - 25 + 30);
  EXPECT_EQ(Price(), "free");

  Tap(kClose);
  EXPECT_TRUE(Shown("UserInfoUI/btnSetting"));
}

TEST_F(FrogFlow, ALostMatchDropsTheFrogBackToTheStart) {
  OpenLadder({.step = 3, .attempts = 9, .gifts = 3});
  LimitMatchesTo(30);
  Tap(kPlay);
  Until("DialogMatchingPvp/me");
  // The step is given up in the save as soon as the match begins, and only a win brings it back.
  EXPECT_EQ(SavedPlayer().CurrentFrogIndex, 0) << "quitting now must not keep the step";
  EXPECT_EQ(SavedPlayer().FrogEventPlayCount, 9);

  EXPECT_EQ(LeaveResult("match_lost"), "Lose");
  Wait(2.15);
  Shot("frog_fall");
  EXPECT_FALSE(Shown(kPlay));
  // Pressing close during the fall must have no effect; the waits below need the ladder to be
  // still open.
  driver().Tap(kClose);
  Until("startLand/frog");
  Until(kPlay);
  // The match from leaf 3 was free, so the coins are untouched and the attempts are still 9, for
  // which a new start costs 100.
  EXPECT_EQ(Price(), "100");
  EXPECT_EQ(SavedPlayer().Coin, kCoins);
}

TEST_F(FrogFlow, QuittingAMatchIsAFall) {
  OpenLadder({.step = 3, .gifts = 3});
  Tap(kPlay);
  LoseLevel();
  Tap("giveUp");
  Tap("DialogQuitGame/BtnQuit");
  ExpectFallFrom("step3");
}

TEST_F(FrogFlow, ALostConnectionIsAFallAndLeavesNoDialogOfTheMatchOpen) {
  OpenLadder({.step = 3, .gifts = 3});
  Tap(kPlay);
  LoseLevel();
  Tap("giveUp");
  // The dialog has to be open before the connection drops, as the last check is that it went away
  // with the match.
  Until("DialogQuitGame");
  ConnectionManager::Instance->OnDisconnect.Raise();
  Tap("DialogDisconnect/btnContinue");
  ExpectFallFrom("step3");
  EXPECT_FALSE(Shown("DialogQuitGame"));
}

TEST_F(FrogFlow, ADrawGivesBackOneAttemptAndItsReplayIsFree) {
  OpenLadder({.attempts = 2});
  LimitMatchesTo(2);
  Tap(kPlay);
  EXPECT_EQ(LeaveResult("match_drawn"), "Draw");
  EXPECT_EQ(Price(), "free");
  // The start raised the attempts from 2 to 3 and the draw took one back.
  EXPECT_EQ(SavedPlayer().FrogEventPlayCount, 2);

  // The cast to a reference throws if another kind of reachability is in use, so the test cannot
  // go on with the wrong one.
  auto& network = dynamic_cast<FixedReachability&>(Service<Reachability>());
  network.state = NetworkReachability::NotReachable;
  Tap(kPlay);
  UntilText("No internet connection");
  EXPECT_EQ(Player().FrogEventPlayCount, 2);

  network.state = NetworkReachability::ViaLocalNetwork;
  Wait(5);
  Tap(kPlay);
  Until("DialogMatchingPvp");
  EXPECT_EQ(SavedPlayer().FrogEventPlayCount, 3);
  // The replay counted as an attempt but cost nothing: only the 50 of the first match are gone.
  EXPECT_EQ(SavedPlayer().Coin, kCoins - 50);

  EXPECT_EQ(LeaveResult("match_drawn"), "Draw");
  Tap(kClose);
  Tap("btnFrog");
  EXPECT_EQ(Price(), "50") << "closing the ladder gives up the free replay";
}

TEST_F(FrogFlow, TooFewCoinsOpenTheShopAndCountNothing) {
  // One coin short of the 25 that a second attempt costs.
  OpenLadder({.attempts = 1, .coins = 24});
  Tap(kPlay);
  Until("DialogIAP");
  EXPECT_EQ(Player().FrogEventPlayCount, 1);
  EXPECT_EQ(Player().Coin, 24);

  Tap("DialogIAP/BtnClose");
  UntilGone("DialogIAP");
  EXPECT_TRUE(Reachable(kClose)) << "the settings button must not come back over it";
}

TEST_F(FrogFlow, ClimbingOldStepsAgainNeitherPaysNorMarksAnotherGift) {
  // The fall leads to the start and the win to step 1, whose gift was taken before. No chest may
  // open, and the coins stay as they were.
  OpenLadder({.step = 2, .gifts = 2});
  Fall();
  Win();
  Wait(4);
  EXPECT_TRUE(Shown("step1/leaf/frog"));
  EXPECT_FALSE(Shown("DialogOpenPvpChest"));
  EXPECT_EQ(SavedPlayer().Coin, kCoins);

  Relaunch();
  Tap("btnFrog");
  Until("step1/leaf/frog");
  // Read after a relaunch, so it is the save that still says 2: step 2 is opened and step 3 is
  // not, even though a match was won since.
  EXPECT_TRUE(IsOpened("step2"));
  EXPECT_FALSE(IsOpened("step3"));
}

TEST_F(FrogFlow, TheEndLandAddsItsBonusAndEndsTheClimbUntilTheNextWindow) {
  OpenLadder({.step = 6, .attempts = 3, .gifts = 6});
  Shot("frog_last_leaf");
  Win();
  Until(kClaimChest);
  Wait(0.6);
  Shot("frog_chest");
  Tap(kClaimChest);
  UntilGone("DialogOpenPvpChest");
  Shot("frog_end_land");
  EXPECT_TRUE(Shown("endLand/frog"));
  EXPECT_FALSE(Shown(kPlay));
  EXPECT_EQ(SavedPlayer().Coin, kCoins + 300);
  EXPECT_EQ(SavedPlayer().InfinityLifeDuration, 3600);

  // Two days and an hour take the clock past the event's window, after which the ladder starts
  // afresh with its gifts closed.
  driver().ShiftClock(49 * 60 * 60);
  Until("startLand/frog");
  Until(kPlay);
  EXPECT_FALSE(IsOpened("step1"));
}

TEST_F(FrogFlow, QuittingInMidJumpKeepsTheGift) {
  OpenLadder({});
  Win();
  // Long enough for the jump to be under way but not over. The step and its 30 coins must
  // therefore be saved before the frog lands.
  Wait(1.5);
  Relaunch();
  EXPECT_EQ(Player().CurrentFrogIndex, 1);
  EXPECT_EQ(Player().Coin, kCoins + 30);
}

}  // namespace
}  // namespace pellora
