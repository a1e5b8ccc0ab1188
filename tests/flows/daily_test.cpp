/*
 * Plays the daily puzzle page through the running game: which days can be selected, how a day is
 * paid for, and when the chests for a number of wins are granted. Each test prepares the player
 * before launch, taps through the page by object name, then compares the texts, colours and
 * buttons shown with the player state in memory or on disk. The clock starts on 10 March 2027, and
 * the slot numbers and dates below depend on it.
 */
#include "engine/rig/rig.h"
#include "engine/ui/text.h"
#include "flows/flow_test.h"
#include "foundation/constants.h"
#include "home/daily/daily_page.h"
#include "level_screen/level_gui.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Copies the days into a vector, so that a list that was never created compares as an empty one.
std::vector<std::string> UnlockedDays(const PlayerPref& player) {
  const auto& days = player.DailyQuestUnlocked.OrEmpty();
  return {days.begin(), days.end()};
}

/// March 2027 starts on a Monday, so each of its days is in the slot of its number. Today is the
/// tenth.
class DailyFlow : public FlowTest {
 protected:
  // The given preparation runs after the defaults of level 8 and 100 coins, so a test can override
  // either of them.
  void OpenPage(const Preparation& prepare = {}) {
    LaunchToHome([&](PlayerPref& player) {
      player.Level = 8;
      player.Coin = 100;
      if (prepare) prepare(player);
    });
    Tap("TabDaily");
    UntilGone("HomePage");
  }

  // Sets the number of wins while another page is open, so that the daily page meets it on being
  // opened again. The long wait at the end leaves time for a chest to be granted before the caller
  // checks.
  void RevisitWith(int wins) {
    Tap("TabHome");
    UntilGone("DailyPage");
    Wait(1);
    Player().CurrentDailyCompleted = wins;
    Tap("TabDaily");
    Wait(6);
  }

  // Lists the visible play buttons in a fixed order, which lets the tests compare with
  // ElementsAre.
  std::vector<std::string> Buttons() const {
    std::vector<std::string> shown;
    for (const std::string name : {"btnPlay", "btnPlayAds", "btnPlayCoin"}) {
      if (Shown("DailyPage/" + name)) shown.push_back(name);
    }
    return shown;
  }

  Color ColorOf(int slot) { return Get<Text>("Slot_" + std::to_string(slot)).color; }
  std::string Chest(const std::string& step) { return Get<Rig>(step).Animation(); }
};

TEST_F(DailyFlow, IsLockedBelowItsLevel) {
  OpenPage([](PlayerPref& player) { player.Level = 7; });
  Shot("daily_locked");
  EXPECT_EQ(TextOf("txtUnlockDailyPuzzle"), "Play up to level 9 \nto unlock daily puzzles");
  EXPECT_THAT(Buttons(), IsEmpty());
}

TEST_F(DailyFlow, TodayIsFreeAndItsWinOpensTheFirstChest) {
  OpenPage([](PlayerPref& player) { player.CurrentDailyCompleted = 2; });
  EXPECT_EQ(TextOf("current"), "10 March");
  EXPECT_EQ(Chest("step1"), "Idle");
  const int undos = Player().Undo;
  Tap("DailyPage/btnPlay");
  WinLevel();
  Until("DialogDailyComplete/btnHome");
  Wait(0.5);
  Shot("daily_complete");
  Tap("DialogDailyComplete/btnHome");

  Until("DialogReward");
  EXPECT_EQ(GameController::Instance->state, GameState::HomeGift);
  // The 100 coins from OpenPage plus grants of 50 and 100 make 250.
  EXPECT_EQ(SavedPlayer().Coin, 100 + 50 + 100);
  EXPECT_EQ(SavedPlayer().Undo, undos + 1);
  UntilGone("DialogReward");
  Shot("daily_solved");
  EXPECT_EQ(Player().CollectedCoin, 0) << "the win's own pay is presented too";
  EXPECT_EQ(TextOf("DailySteps/txtProgress"), "3/30");
  EXPECT_EQ(Chest("step1"), "OpenIdle");
  EXPECT_EQ(Chest("step2"), "Idle");
  EXPECT_EQ(ColorOf(10), DailyPage::Instance->completedColor);
  EXPECT_THAT(Buttons(), IsEmpty());

  // The count is still 3, for which the chest has been opened, so coming back must leave the coins
  // at 250.
  RevisitWith(3);
  EXPECT_EQ(Player().Coin, 250);
}

TEST_F(DailyFlow, TheLastStepStartsOverEvenWhenItIsTheOnlyOne) {
  OpenPage();
  // With a single step of 5 wins for 7 coins, reaching it also completes the list and puts the
  // count back to 0. RevisitWith sets 5 wins twice, so the step pays twice: 100 + 7 + 7 = 114.
  RemoteConfigManager::Instance().DailyQuestConfigModel.dailyQuestStepRewards = {
      {.count = 5, .rewards = {{.giftType = GiftType::Coin, .amount = 7}}}};
  RevisitWith(5);
  RevisitWith(5);
  EXPECT_EQ(SavedPlayer().Coin, 114);
  EXPECT_EQ(SavedPlayer().CurrentDailyCompleted, 0);
  EXPECT_EQ(TextOf("DailySteps/txtProgress"), "0/30");
  EXPECT_EQ(TextOf("step1"), "5 Wins");
  EXPECT_EQ(Chest("step1"), "Idle");
  EXPECT_FALSE(Shown("step2"));
}

TEST_F(DailyFlow, OnlyDaysThatHaveComeAndAreUnsolvedCanBeSelected) {
  OpenPage([](PlayerPref& player) {
    // This leaves one slot of each sort: 3 is past and locked, 4 past and unlocked, 5 solved, 10
    // today and 11 still to come.
    player.DailyQuestCompleted = {{"2027-03-01", "2027-03-02", "2027-03-05", "2027-03-08"}};
    player.DailyQuestUnlocked = {{"2027-03-04"}};
    player.CurrentDailyCompleted = 4;
  });
  Wait(1);
  Shot("daily");
  Tap("Slot_4");
  EXPECT_THAT(Buttons(), ElementsAre("btnPlay"));
  // Day 9 is past and unsolved and takes the selection; the taps on 11 and 5 must not move it.
  Tap("Slot_9");
  Tap("Slot_11");
  Tap("Slot_5");
  Shot("daily_missed_day");
  EXPECT_EQ(TextOf("current"), "9 March");
  EXPECT_THAT(Buttons(), ElementsAre("btnPlayAds", "btnPlayCoin"));

  const DailyPage& page = *DailyPage::Instance;
  EXPECT_EQ(ColorOf(3), page.pastColor);
  EXPECT_EQ(ColorOf(4), page.unlockColor);
  EXPECT_EQ(ColorOf(9), page.selectedColor);
  EXPECT_EQ(ColorOf(10), page.bubbleColor);
  EXPECT_EQ(ColorOf(11), page.futureColor);
}

TEST_F(DailyFlow, TheCalendarTurnsThroughTheYearsAndFollowsMidnight) {
  OpenPage();
  // Three months back from March 2027 is December 2026, and eight forward from there is August
  // 2027. That August starts on a Sunday, the seventh column, so day 1 is in slot 7 and day 31 in
  // slot 37.
  for (int month = 0; month < 3; ++month) Tap("Left_btn");
  EXPECT_EQ(TextOf("Year"), "2026");
  EXPECT_EQ(TextOf("current"), "1 December");
  EXPECT_EQ(TextOf("Day_Title1"), "Tuesday");

  for (int month = 0; month < 8; ++month) Tap("Right_btn");
  Shot("daily_future_month");
  EXPECT_EQ(TextOf("Month"), "August");
  EXPECT_FALSE(Shown("Slot_6"));
  EXPECT_EQ(TextOf("Slot_7"), "1");
  EXPECT_EQ(TextOf("Slot_37"), "31");
  EXPECT_THAT(Buttons(), IsEmpty());

  Tap("Calendar_Btn");
  EXPECT_EQ(TextOf("current"), "10 March");
  // The date changes while the page is open, and it has to move on to the new day without being
  // opened again.
  WallClock().Advance(kMsPerDay);
  Wait(0.1);
  EXPECT_EQ(TextOf("current"), "11 March");
  EXPECT_THAT(Buttons(), ElementsAre("btnPlay"));
}

TEST_F(DailyFlow, AMissedDayIsPaidForOnceEvenWithNoLifeToPlayIt) {
  // One coin short of the price of 30, so the tap leads to the shop and unlocks nothing.
  OpenPage([](PlayerPref& player) { player.Coin = 29; });
  Tap("Slot_3");
  Tap("btnPlayCoin");
  Tap("DialogIAP/BtnClose");
  EXPECT_THAT(UnlockedDays(Player()), IsEmpty());

  Player().Coin = 30;
  // With no life left the level cannot start, yet the day is paid for and saved as unlocked.
  // Afterwards only the plain play button is offered, so the same day does not cost coins again.
  Player().DecreaseLives(Player().Life);
  Tap("btnPlayCoin");
  Tap("DialogMoreLives/btnClose");
  EXPECT_EQ(SavedPlayer().Coin, 0);
  EXPECT_THAT(UnlockedDays(SavedPlayer()), ElementsAre("2027-03-03"));
  EXPECT_THAT(Buttons(), ElementsAre("btnPlay"));
}

TEST_F(DailyFlow, OnlyAnAdWatchedToItsEndUnlocksADay) {
  OpenPage();
  Tap("Slot_6");
  Tap("btnPlayAds");
  // Closing the ad early must leave the day locked; the second ad below runs to its end and leads
  // into the level.
  Tap("btnCloseAd");
  UntilText("Ads is not watch completely");
  EXPECT_THAT(UnlockedDays(Player()), IsEmpty());

  Tap("btnPlayAds");
  Until("LevelGui");
  EXPECT_EQ(LevelGui::Instance->daily, (Date{2027, 3, 6}));
  EXPECT_THAT(UnlockedDays(SavedPlayer()), ElementsAre("2027-03-06"));
  EXPECT_EQ(SavedPlayer().Coin, 100);
}

TEST_F(DailyFlow, ArrivingByASwipeGrantsTheStepToo) {
  LaunchToHome([](PlayerPref& player) {
    player.Level = 8;
    player.CurrentDailyCompleted = 7;
  });
  // Reaches the page without a tap on its tab, to show that the grant does not hang on that tap.
  Swipe("HomePage", {-340, 0});
  Until("DialogReward");
  EXPECT_EQ(SavedPlayer().LastDailyQuestReward, 7);
}

}  // namespace
}  // namespace pellora
