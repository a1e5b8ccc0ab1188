/*
 * Plays the game through its screens: a flow launches to home with a chosen player, taps objects
 * by name, then checks what is shown and what the player holds. The first fixture sets lives,
 * coins and level and opens the lives dialog. The second builds on it, adding a known set of
 * streak rewards and a reader that turns the drawn path into one string. Config models and the win
 * streak are changed after launch, through the live instances, so those flows set them before they
 * open the screen that reads them.
 */
#include "flows/flow_test.h"
#include "home/gui_manager.h"
#include "level_screen/level_gui.h"
#include "level_screen/loss/ad_offers.h"
#include "level_screen/streak/fortune_path.h"
#include "level_screen/streak/fortune_track.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

// Level counts the levels already passed, so 8 makes the buttons read "Level 9". At this value
// Play goes straight to the level or to the lives dialog, with no streak path between.
constexpr int kBeforeStreaks = 8;
// High enough for Play to open the streak path first, whose title then reads "Level 15".
constexpr int kWithStreaks = 14;
// In seconds, the unit that ShiftClock takes.
constexpr double kMinute = 60;

RemoteConfigManager& Models() { return RemoteConfigManager::Instance(); }

class LivesFlow : public FlowTest {
 protected:
  void LaunchWith(int lives, int coins, int level = kBeforeStreaks) {
    LaunchToHome([=](PlayerPref& player) {
      player.Level = level;
      player.Life = lives;
      player.Coin = coins;
    });
  }

  void OpenMoreLives() {
    Tap("btnHeart");
    Until("DialogMoreLives");
    Wait(0.5);
  }
};

TEST_F(LivesFlow, ARefillIsPaidOnceAndThenOffersTheLevel) {
  LaunchWith(0, 1000);
  Tap("HomePage/BtnPlay");
  Wait(0.5);
  Shot("more_lives");
  EXPECT_FALSE(Shown("DialogMoreLives/BtnPlay"));

  // The second tap must not buy again: the coins drop by one RefillPrice, and the lives stand at
  // 5.
  DoubleTap("BtnRefill");
  Wait(0.7);
  Shot("more_lives_full");
  EXPECT_EQ(SavedPlayer().Coin, 1000 - Models().CoinEconomyModel.RefillPrice);
  EXPECT_EQ(SavedPlayer().Life, 5);
  EXPECT_EQ(TextOf("DialogMoreLives/title"), "Life Gained");
  EXPECT_EQ(TextOf("DialogMoreLives/clock"), "Full");
  EXPECT_FALSE(Shown("BtnRefill"));

  // The watch button is still there at full lives, but a tap on it must not open an ad.
  Tap("BtnWatch");
  EXPECT_FALSE(Shown("HouseAdCard")) << "an ad could add nothing";

  EXPECT_EQ(TextOf("DialogMoreLives/BtnPlay"), "Play Level 9");
  Tap("DialogMoreLives/BtnPlay");
  Until("LevelGui");
  EXPECT_FALSE(Shown("DialogMoreLives"));
}

TEST_F(LivesFlow, TooFewCoinsForARefillOpenTheShop) {
  LaunchWith(1, 10);
  OpenMoreLives();
  Tap("BtnRefill");
  EXPECT_TRUE(Shown("DialogIAP"));
  EXPECT_TRUE(Shown("DialogMoreLives"));
  EXPECT_EQ(Player().Coin, 10);
  EXPECT_EQ(Player().Life, 1);
}

TEST_F(LivesFlow, TheDialogFollowsTheRefillClock) {
  LaunchWith(2, 0);
  OpenMoreLives();
  // Starts the refill at a known moment, so that the times below can be worked out. A life takes
  // 30 minutes: 61 minutes give two, from 2 to 4, and leave 29:00 for the next. The half second of
  // waiting turns that into 28:59.
  Player().TimeStartRefill = AppUtils::GetCurrentMilliseconds();
  driver().ShiftClock(61 * kMinute);
  Wait(0.5);
  EXPECT_EQ(TextOf("DialogMoreLives/Life"), "4");
  EXPECT_EQ(TextOf("DialogMoreLives/clock"), "28:59");

  // The 28:59 that was left is less than these 29 minutes, so the fifth life arrives and the play
  // button comes with it.
  driver().ShiftClock(29 * kMinute);
  Wait(0.1);
  EXPECT_EQ(TextOf("DialogMoreLives/Life"), "5");
  EXPECT_TRUE(Shown("DialogMoreLives/BtnPlay"));
}

TEST_F(LivesFlow, OnlyAFinishedAdGivesALifeAndThenTheOfferRests) {
  LaunchWith(1, 0);
  OpenMoreLives();
  Tap("BtnWatch");
  // Closing the card early must give the message and no life, and must leave the offer open for
  // the second try.
  Tap("btnCloseAd");
  UntilText("Ads is not watch completely");
  EXPECT_EQ(Player().Life, 1);

  Tap("BtnWatch");
  // This time nobody closes the card. It goes by itself at the end, and only then is the life paid
  // and the ad counted.
  UntilGone("HouseAdCard");
  Wait(2);
  EXPECT_EQ(SavedPlayer().Life, 2);
  EXPECT_EQ(SavedPlayer().FreeLifeAdsCount, 1);

  // Measured while the ad offer is still part of the dialog. When it opens again without the
  // offer, the content must have shrunk by 100 and not merely hidden the button.
  const float heightWithOffer = Find("DialogMoreLives/content").Size().y;
  Tap("DialogMoreLives/btnClose");
  UntilGone("DialogMoreLives");
  OpenMoreLives();
  Shot("more_lives_no_ad");
  EXPECT_FALSE(Shown("BtnWatch"));
  EXPECT_EQ(Find("DialogMoreLives/content").Size().y, heightWithOffer - 100);

  TapOutside();
  UntilGone("DialogMoreLives");
  // Once the configured rest has passed, the same dialog offers the ad again.
  driver().ShiftClock(Models().RefillLifeModel.duration);
  OpenMoreLives();
  EXPECT_TRUE(Shown("BtnWatch"));
}

TEST_F(LivesFlow, ThePlayButtonStartsTheDailyPuzzleThatLackedALife) {
  LaunchWith(0, 1000);
  const Date day{2027, 3, 5};
  // The day is handed to the dialog, which keeps it through the refill. That is why its button
  // names the date and the level opens as that daily puzzle, not as the next level.
  GUIManager::Instance->ShowDialogMoreLives(day);
  Tap("BtnRefill");
  EXPECT_EQ(TextOf("DialogMoreLives/BtnPlay"), "Play March 05");
  Tap("DialogMoreLives/BtnPlay");
  Until("LevelGui");
  EXPECT_EQ(LevelGui::Instance->daily, day);
}

TEST_F(LivesFlow, PlayToEarnStartsTheNextLevel) {
  LaunchWith(3, 0);
  Tap("btnDiamond");
  Wait(0.5);
  Shot("play_to_earn");
  EXPECT_EQ(TextOf("DialogPlayToEarnDiamond/BtnPlay"), "Level 9");
  Tap("DialogPlayToEarnDiamond/BtnPlay");
  Until("LevelGui");
}

TEST_F(LivesFlow, PlayToEarnAtNoLivesGoesThroughTheLivesAndDoesNotLinger) {
  LaunchToHome([](PlayerPref& player) {
    player.Life = 0;
    // Infinity life runs for 600 seconds from now while the count of lives is 0. The lives dialog
    // still comes up, but it offers Play at once and no refill.
    player.TimeStartInfinityLife = AppUtils::GetCurrentMilliseconds();
    player.InfinityLifeDuration = 600;
  });
  Tap("btnDiamond");
  Tap("DialogPlayToEarnDiamond/BtnPlay");
  EXPECT_FALSE(Shown("BtnRefill")) << "coins would buy nothing under infinity life";
  Tap("DialogMoreLives/BtnPlay");
  Until("LevelGui");
  EXPECT_FALSE(Shown("DialogPlayToEarnDiamond"));
}

TEST_F(LivesFlow, WhichWayToPlayOnIsOffered) {
  using enum GameOverType;
  using enum PlayOnType;
  using enum PlayType;
  LaunchWith(5, 0);
  const std::int64_t now = AppUtils::GetCurrentMilliseconds();
  // Both ends of the coin and level ranges are inclusive, as the first two cases show. With
  // dailyQuestType at 2, a daily puzzle offers the ad when time runs out but not when space does.
  Models().PlayOnAdsModel = {.enable = true,
                             .minCoin = 10,
                             .maxCoin = 90,
                             .minLevel = 5,
                             .maxLevel = 9,
                             .dailyQuestType = 2,
                             .duration = 120,
                             .maxPerDay = 3};
  // The defaults sit right on the limits where an ad is still allowed: 10 coins, level 9, 120
  // seconds since the last offer and 2 of 3 ads used. A case names only what differs, so one step
  // past a limit is enough to turn the answer to coins.
  struct Case {
    const char* what;
    PlayOnType expected;
    GameOverType loss = OutOfSpace;
    PlayType kind = Normal;
    int superUndos = 0;
    int coins = 10;
    int level = 9;
    int secondsSinceOffer = 120;
    int adsWatched = 2;
  };
  // A super undo comes before an ad and also works in a match, but it cannot help when time ran
  // out. Three ads use up the day, yet 86400 seconds later the count no longer matters. The last
  // case has 0 coins, below the minimum, and still gets its ad, so the coin range does not bind a
  // daily puzzle.
  const Case cases[] = {
      {.what = "at the bounds", .expected = TYPE_ADS},
      {.what = "at the other bounds", .expected = TYPE_ADS, .coins = 90, .level = 5},
      {.what = "too poor", .expected = TYPE_COIN, .coins = 9},
      {.what = "too rich", .expected = TYPE_COIN, .coins = 91},
      {.what = "too early", .expected = TYPE_COIN, .level = 4},
      {.what = "too far", .expected = TYPE_COIN, .level = 10},
      {.what = "cooling down", .expected = TYPE_COIN, .secondsSinceOffer = 119},
      {.what = "used up", .expected = TYPE_COIN, .adsWatched = 3},
      {.what = "a new day", .expected = TYPE_ADS, .secondsSinceOffer = 86400, .adsWatched = 3},
      {.what = "a match", .expected = TYPE_COIN, .kind = PvP},
      {.what = "a super undo", .expected = TYPE_SUPER_UNDO, .kind = PvP, .superUndos = 1},
      {.what = "no undo for time", .expected = TYPE_ADS, .loss = OutOfTime, .superUndos = 1},
      {.what = "daily, bit unset", .expected = TYPE_COIN, .kind = DailyQuest},
      {.what = "daily", .expected = TYPE_ADS, .loss = OutOfTime, .kind = DailyQuest, .coins = 0},
  };
  for (const Case& each : cases) {
    Player().SuperUndo = each.superUndos;
    Player().Coin = each.coins;
    Player().Level = each.level;
    Player().LastPlayOnAds = now - each.secondsSinceOffer * kMsPerSecond;
    Player().PlayOnAdsCount = each.adsWatched;
    EXPECT_EQ(GetPlayOnType(each.loss, each.kind), each.expected) << each.what;
  }
}

class StreakFlow : public LivesFlow {
 protected:
  /// Each point as its number, after "=" when its line is full, with "*" when it is reached and "c"
  /// when it has a chest.
  std::string PathOf(const std::string& screen) {
    std::string path;
    for (int i = 0; i < Get<FortuneTrack>(screen).total; ++i) {
      const std::string point = screen + "/point" + std::to_string(i);
      if (i > 0) path += " ";
      // Only a completely full line counts. One that is still filling is left out of the string,
      // so callers wait for the animation before they read.
      if (Get<Image>(screen + "/line" + std::to_string(i) + "/fill").fillAmount == 1) path += "=";
      path += TextOf(point + "/txtStep");
      if (Get<Image>(point + "/streakPoint").Enabled()) path += "*";
      if (Shown(point + "/toolTip")) path += "c";
    }
    return path;
  }

  void LaunchWithChestsAtTwoAndFive(int lives) {
    LaunchWith(lives, 0, kWithStreaks);
    auto& rewards = Models().WinStreakModel.streakRewards;
    // Clears the configured rewards first, so that the only chests are those set here. The path
    // repeats them every five steps: 2 and 5 also give 7, 10 and 12.
    rewards = {};
    for (const int step : {2, 5}) rewards[step] = {{.amount = 1}};
  }
};

TEST_F(StreakFlow, PlayShowsTheStretchOfThePathThatTheNextWinFallsIn) {
  LaunchWithChestsAtTwoAndFive(5);
  // The dialog shows three points, chosen by the next win and not by the last one. At a streak of
  // 8 the next win is 9, so 7 to 9 are shown. At 9 it is 10, so the path has moved on to 10 to 12
  // with nothing reached yet.
  const std::pair<int, const char*> cases[] = {
      {0, "1 2c 3"}, {8, "=7*c =8* 9"}, {4, "=4* 5c 6"}, {9, "10c 11 12c"}};
  for (const auto& [streak, path] : cases) {
    GameController::Instance->CurrentWinStreak = streak;
    Wait(0.1);
    EXPECT_EQ(TextOf("btnWinStreak/currCompleted"), std::to_string(streak));
    if (streak == 4) Shot("streak_button");
    Tap("HomePage/BtnPlay");
    Wait(0.5);
    if (streak == 4) Shot("streak_path_dialog");
    EXPECT_EQ(PathOf("DialogFortunePath"), path);
    Tap("DialogFortunePath/btnClose");
    UntilGone("DialogFortunePath");
  }

  Tap("HomePage/BtnPlay");
  EXPECT_EQ(TextOf("DialogFortunePath/title"), "Level 15");
  EXPECT_EQ(TextOf("DialogFortunePath/clock"), "2d 23h");
  Tap("DialogFortunePath/btnPlay");
  Until("LevelGui");
}

TEST_F(StreakFlow, ThePathAsksForALifeAndTheButtonOpensTheWeeklyBoard) {
  // With no lives the path still opens first. It is its own play button that asks for a life.
  LaunchWith(0, 0, kWithStreaks);
  Tap("HomePage/BtnPlay");
  Tap("DialogFortunePath/btnPlay");
  Tap("DialogMoreLives/btnClose");
  Tap("btnWinStreak");
  Until("DialogFortunePathLeaderBoard");
  EXPECT_EQ(GameController::Instance->state, GameState::Lobby);
}

TEST_F(StreakFlow, AWinMovesAlongThePathAndReportsItsStepOnce) {
  LaunchWithChestsAtTwoAndFive(5);
  auto& path = GUIManager::Instance->EffectsLayer().AddChild("Won").Add<FortunePath>();
  // Switched off before the handlers are attached, so that each SetActive(true) below begins a
  // fresh showing.
  path.SetActive(false);
  // Both events append here, so a report that came twice would show up as a longer string.
  std::string heard;
  path.onFortunePathCompleted.Subscribe(path, [&] { heard += "done"; });
  path.onFortunePathOpenChest.Subscribe(path, [&](const std::string& skin, int index) {
    heard += skin + "@" + std::to_string(index);
  });

  // Here the path draws six points. Filling the last one reports "done", and reaching a chest
  // reports its index, which counts from zero along the whole path: a streak of 7 gives 6,
  // although that point is drawn first.
  const std::tuple<int, const char*, const char*> cases[] = {
      {6, "=1* =2*c =3* =4* =5*c =6*", "done"},
      {2, "=1* =2*c 3 4 5c 6", "Chest3@1"},
      {7, "=7*c 8 9 10c 11 12c", "Chest3@6"}};
  for (const auto& [streak, drawn, outcome] : cases) {
    heard.clear();
    GameController::Instance->CurrentWinStreak = streak;
    // A showing that is cut short reports nothing.
    path.SetActive(true);
    Wait(0.7);
    path.SetActive(false);

    // The log is not cleared between the two showings, so anything reported by the one that was
    // cut short would fail the check below.
    path.SetActive(true);
    Wait(1.5);
    if (streak == 6) Shot("streak_path_won");
    EXPECT_EQ(PathOf("Won"), drawn);
    EXPECT_EQ(heard, outcome);
    path.SetActive(false);
  }
}

}  // namespace
}  // namespace pellora
