/*
 * Plays whole levels and matches in the running game, then checks the outcome on the screen, in
 * the saved player and in the analytics log. LaunchAt sets up the player at home, Enter puts a
 * chosen model in the place of the next level and opens it, and UntilPlayable hands back the
 * controller once tiles can be tapped. The tests change the shared configuration in place, after
 * the launch and before the step that reads it. The clock text tests at the end call the
 * formatting functions directly and launch nothing.
 */
#include <algorithm>
#include <climits>
#include <set>
#include <sstream>

#include "app/driver/playing.h"
#include "flows/flow_test.h"
#include "foundation/constants.h"
#include "foundation/widgets/cloud.h"
#include "home/gui_manager.h"
#include "level_screen/count_down_clock.h"
#include "level_screen/level_gui.h"
#include "level_screen/pvp_score_panel.h"
#include "level_screen/rewards/reward_text.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/network/connection_manager.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kFullLives = 5;
constexpr int kCoins = 1000;

/// Has a golden kind, and counts toward the win streak.
constexpr int kLevel = 14;
// Layouts are named by id, the first number of each board model, and the second number is how many
// kinds of tile are dealt.
constexpr int kSmallLayout = 35;
constexpr int kLargeLayout = 420;

class LevelFlow : public FlowTest {
 protected:
  static RemoteConfigManager& Models() { return RemoteConfigManager::Instance(); }
  static LevelGui& Screen() { return *LevelGui::Instance; }

  void LaunchAt(int level) {
    LaunchToHome([level](PlayerPref& player) {
      player.Level = level;
      player.Coin = kCoins;
      player.Undo = player.SuperUndo = player.Shuffle = 0;
    });
    Wait(1);
    Models().PlayOnAdsModel.enable = false;
  }

  /// Makes `model` the player's next level, and enters it.
  void Enter(const UniqTileCountLevelModel& model) {
    // Level counts the levels passed, so it is also the index of the next one: at Level 1 the
    // screen says "Level 2". Set Level before calling this, or the model lands in another level's
    // place.
    Player().UniqTileCountLevelModels.at(Player().Level) = model;
    GUIManager::Instance->ShowGame();
  }

  LevelController& Start(const UniqTileCountLevelModel& model) {
    LaunchAt(kLevel);
    Enter(model);
    return UntilPlayable();
  }

  LevelController& StartMatch() {
    LaunchAt(kLevel);
    // The 2 comes back as stepIndex in the log when the match ends.
    GUIManager::Instance->ShowGame({}, PlayerInfo("You", "de"), PlayerInfo("Alexandria", "br"), 2);
    return UntilPlayable();
  }

  void UntilBackHome() {
    UntilGone("LevelGui");
    // The cloud can outlast the level screen, so home is not clear until both have gone.
    Until([] { return !Cloud::Instance->IsShowing(); });
  }

  /// The lines of the analytics log for that event.
  std::vector<std::string> Events(const std::string& name) {
    std::vector<std::string> events;
    std::istringstream lines(dataFolder.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      // The closing quote is part of the search, so a longer event name that starts the same way
      // does not match. Lines stay in file order, which lets the tests check the sequence.
      if (line.find("\"event\":\"" + name + '"') != std::string::npos) events.push_back(line);
    }
    return events;
  }

  int Held() { return Screen().levelController->CurrentBoard()->GetStackCount(0); }
};

TEST_F(LevelFlow, APlayerWinsLosesPlaysOnQuitsAndFindsTheProgressAgain) {
  LaunchAt(1);
  Tap("HomePage/BtnPlay");
  const LevelController& puzzle = UntilPlayable();
  EXPECT_EQ(TextOf("nameText"), "Level 2");

  // Three kinds cannot fill the holder, so this one is played as it was dealt.
  while (puzzle.IsInPlay()) {
    // There may be no tile to offer at this moment, and then the loop just waits and asks again.
    if (const auto point = shown::BestTile()) driver().Tap(*point);
    Wait(0.1);
  }
  EXPECT_EQ(SavedPlayer().Level, 2);
  Tap("btnNext");
  Until([this] { return Shown("nameText") && TextOf("nameText") == "Level 3"; });

  LoseLevel();
  EXPECT_EQ(SavedPlayer().Life, kFullLives - 1);
  Tap("playOn");
  // Losing takes seven held tiles, and playing on takes three of them back out, which leaves 4.
  EXPECT_EQ(Held(), 4);
  Wait(0.7);
  Shot("level_shelf");
  LoseLevel();
  Tap("giveUp");
  Tap("DialogGiveUp/BtnQuit");
  UntilBackHome();

  Relaunch();
  EXPECT_EQ(TextOf("HomePage/BtnPlay"), "Level 3");
  EXPECT_EQ(Player().Life, kFullLives - 1);
  // One win brings 25 and playing on once costs 100, so 1000 becomes 925. The level was lost twice
  // but counts as one try and costs one life.
  EXPECT_EQ(Player().Coin, kCoins + 25 - 100);
  EXPECT_EQ(Player().GetLevelTryCount(2), 1);
}

TEST_F(LevelFlow, TwoBoardsWithGoldEndInOneWinThatWritesTheStreakBack) {
  LaunchAt(kLevel);
  GameController::Instance->CurrentWinStreak = Player().CurrentWinStreak = 2;
  Enter({.uniqTileBoardModels = {{kSmallLayout, 3}, {kLargeLayout, 6}}});
  Until("LevelGui");
  Until([] { return !Cloud::Instance->IsShowing(); });
  Wait(0.55);
  Shot("level_drop");
  LevelController& puzzle = UntilPlayable();
  // The saved streak is already 0 while the level is being played, and only the win writes it
  // back, as 2 + 1 = 3.
  EXPECT_EQ(SavedPlayer().CurrentWinStreak, 0);
  EXPECT_NEAR(Get<Image>("activePage").fillAmount, 0.28, 0.01);

  TapWinningTiles(puzzle.RemainTiles());
  Wait(0.7);
  Shot("level_second_board");
  UntilPlayable();
  EXPECT_EQ(Get<Image>("activePage").fillAmount, 1);
  TapLosingTiles(2);
  Wait(0.7);
  Shot("level");
  while (puzzle.CollectedGoldenTiles() == 0) TapWinningTiles(1);
  EXPECT_THAT(TextOf("goldenUI"),
              testing::StartsWith(std::to_string(puzzle.CollectedGoldenTiles()) + "/"));
  Wait(0.35);
  Shot("level_gold_flight");

  WinLevel();
  EXPECT_EQ(SavedPlayer().Level, kLevel + 1);
  EXPECT_EQ(SavedPlayer().CurrentWinStreak, 3);
  EXPECT_EQ(Player().CollectedGoldenTile, puzzle.CollectedGoldenTiles());
  EXPECT_FALSE(Reachable("LevelGui/btnSetting"));
  Until("DialogComplete", 1.2);
  Wait(3);
  EXPECT_EQ(Player().Level, kLevel + 1);
  EXPECT_THAT(Events("play_start"), ElementsAre(HasSubstr(R"("level":14,"tryCount":1)")));
  // Both boards log a start, but only the first logs board_complete. The end of the last board is
  // logged as play_complete.
  EXPECT_THAT(Events("board_start"), SizeIs(2));
  EXPECT_THAT(Events("board_complete"), ElementsAre(HasSubstr(R"("id":35,"uniq":3)")));
  EXPECT_THAT(Events("play_complete"), SizeIs(1));
}

TEST_F(LevelFlow, TheKindsOfTheLastJourneyStepPassedAreDealtFirst) {
  LaunchAt(4);
  // The level counts add up from step to step, so these steps are reached at levels 0, 3, 4 and 5.
  // At level 4 the step just reached has no tiles, so the kinds come from the one before it, 3 and
  // 4. Asking for four kinds there adds 1 and 2 from the first step, and level 5 reaches 5 and 6.
  Models().ContentChestDataConfig.contentChestBlocks = {
      {.contentChestBlockSteps = {{.levelCount = 0, .tileList = {{1, 2}}},
                                  {.levelCount = 3, .tileList = {{3, 4}}},
                                  {.levelCount = 1},
                                  {.levelCount = 1, .tileList = {{5, 6}}}}}};
  const auto dealt = [this](int level, int kinds) {
    Player().Level = level;
    Enter({.uniqTileBoardModels = {{kLargeLayout, kinds}}});
    // The set drops repeats and sorts the kinds, so the order of the tiles on the board does not
    // matter to the checks.
    std::set<int> found;
    for (const TileData* tile : UntilPlayable().TilesOnBoard()) found.insert(tile->type);
    return found;
  };
  EXPECT_THAT(dealt(4, 2), ElementsAre(3, 4));
  EXPECT_THAT(dealt(4, 4), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(dealt(5, 2), ElementsAre(5, 6));
}

TEST_F(LevelFlow, ABoosterIsTakenFromTheOwnedThenPaidForAndCostsNothingWhenRefused) {
  LevelController& puzzle = Start({.uniqTileBoardModels = {{kLargeLayout, 8}}});
  Player().Undo = 1;
  Tap("btnUndo");
  Tap("btnSuperUndo");
  EXPECT_EQ(TextOf("btnUndo"), "1");
  EXPECT_THAT(Events("use_booster"), IsEmpty());

  TapLosingTiles(6);
  // The second tap of the pair must not count: six held tiles become 5, not 4, and no coins are
  // spent once the owned undo is used up.
  DoubleTap("btnUndo");
  EXPECT_EQ(Held(), 5);
  EXPECT_EQ(SavedPlayer().Undo, 0);
  EXPECT_EQ(TextOf("btnUndo"), "40");
  Tap("btnUndo");
  Tap("btnSuperUndo");
  EXPECT_EQ(Held(), 1);
  Tap("btnShuffle");
  Wait(0.2);
  Shot("level_shuffle");
  Tap("btnShuffle");
  // The second tap on shuffle comes while the first is still running and is not charged, so 1000 -
  // 40 - 80 - 60 leaves 820.
  EXPECT_EQ(SavedPlayer().Coin, kCoins - 40 - 80 - 60);
  EXPECT_THAT(Events("use_booster"),
              ElementsAre(HasSubstr(R"("type":1,"coin":0)"), HasSubstr(R"("type":1,"coin":40)"),
                          HasSubstr(R"("type":0,"coin":80)"), HasSubstr(R"("type":2,"coin":60)")));

  UntilPlayable();
  // One coin short of the price of 80.
  Player().Coin = 79;
  Tap("btnSuperUndo");
  EXPECT_TRUE(Shown("DialogIAP"));
  EXPECT_EQ(Held(), 1);
  EXPECT_FALSE(puzzle.IsLocked());
}

TEST_F(LevelFlow, ShufflesTakeTheirRatesInTurn) {
  LevelController& puzzle = Start({.uniqTileBoardModels = {{kLargeLayout, 4}}});
  // Shuffles 0, 2 and 4 take the rate 0, and shuffles 1, 3 and 5 the rate 100, which is why the
  // counts below are kept by shuffle % 2.
  Models().ShuffleAlgoModel = {.enabled = true, .playMode = 1, .rates = {0, 100}};
  TapWinningTiles(2);
  const Board& board = *puzzle.CurrentBoard();
  const auto finishesPair = [&board](const TileData* tile) {
    // The front of the holder can be read because two tiles were tapped into it before the first
    // shuffle.
    return board.CanSelect(*tile) && tile->type == board.GetStack(0).front()->type;
  };

  // The rate 0 buries the kind of the held pair.
  std::array<long, 2> freeByRate{};
  for (int shuffle = 0; shuffle < 6; ++shuffle) {
    Tap("btnShuffle");
    freeByRate[shuffle % 2] += std::ranges::count_if(UntilPlayable().TilesOnBoard(), finishesPair);
  }
  EXPECT_THAT(freeByRate, ElementsAre(0, testing::Gt(0)));
}

TEST_F(LevelFlow, RestartsCountAsTriesAndEaseTheLevel) {
  Start({.uniqTileBoardModels = {{kSmallLayout, 3}, {kLargeLayout, 8}}});
  Player().UniqTileAdjusterConfigDataModel.uniqTileAdjusterSteps = {
      {.untilLevel = 99, .decreaseUniqTileBy = 2, .afterNStartDecrease = 1, .maxDecreaseStep = 1}};
  Screen().Restart();
  Screen().Restart();
  EXPECT_EQ(SavedPlayer().GetLevelTryCount(kLevel), 3);
  // Eight kinds less one decrease of 2 gives 6. The second restart takes no more away, in keeping
  // with maxDecreaseStep of 1.
  EXPECT_EQ(Screen().levelProperty.boardProperties[1].uniqTileCount, 6);
  WinLevel();
}

TEST_F(LevelFlow, AWatchedAdPaysShufflesAndUsesOne) {
  const LevelController& puzzle = Start({.uniqTileBoardModels = {{kLargeLayout, 8}}});
  Models().ShuffleConfigModel.videoRewardsAmount = 3;
  Player().Coin = 0;
  Tap("btnShuffle");
  Tap("btnWatch");
  Tap("btnCloseAd");
  UntilText("Ads is not watch completely");
  EXPECT_EQ(Player().Shuffle, 0);

  Tap("btnShuffle");
  Tap("btnWatch");
  Until([&] { return puzzle.IsLocked(); });
  // The ad pays 3 and the shuffle now running has used one, so 2 are left.
  EXPECT_EQ(SavedPlayer().Shuffle, 2);
  EXPECT_EQ(SavedPlayer().ShuffleAdsCount, 1);
}

TEST_F(LevelFlow, TheClockLosesALevelOnceEvenAsItsHolderFills) {
  Start({.uniqTileBoardModels = {{kLargeLayout, 8}, {kLargeLayout, 8}},
         .duration = 10,
         .isTimer = true});
  EXPECT_FALSE(Shown("paging"));
  TapLosingTiles(6);
  Until([this] { return TextOf("timeText") == "00:00"; });
  Shot("level_timed");
  // The velocity is changed just before the last tap so that the tile is still on its way when the
  // time runs out. Both reasons to lose then fall into one attempt, which may cost only one life.
  Models().TileVelocity = 20;
  Models().PlayOnModel.MoreTimeSuperUndo = false;
  TapLosingTiles(1);
  Wait(5);
  EXPECT_EQ(TextOf("outOf"), "Out Of Time!");
  EXPECT_EQ(Player().Life, kFullLives - 1);
  EXPECT_THAT(Events("play_failed"), SizeIs(1));

  // More time is no way out of a full holder.
  Tap("playOn");
  Wait(0.1);
  EXPECT_EQ(TextOf("timeText"), "01:00");
  EXPECT_EQ(TextOf("outOf"), "Out Of Space!");
  EXPECT_EQ(Player().Life, kFullLives - 1);
}

TEST_F(LevelFlow, ALastTileTappedInTimeWins) {
  const LevelController& puzzle =
      Start({.uniqTileBoardModels = {{kSmallLayout, 3}}, .duration = 15, .isTimer = true});
  TapWinningTiles(puzzle.RemainTiles() - 1);
  // The clock rounds, so it shows 00:00 from half a second before the end. A tile tapped now is
  // still in time, though it lands after the clock has run out.
  Until([this] { return TextOf("timeText") == "00:00"; });
  Models().TileVelocity = 20;
  WinLevel();
  Until("DialogComplete");
  EXPECT_EQ(Player().Life, kFullLives);
  EXPECT_THAT(Events("play_failed"), IsEmpty());
}

TEST_F(LevelFlow, ATileThatLandsOnTheWayHomeLosesNothing) {
  Start({.uniqTileBoardModels = {{kLargeLayout, 8}}});
  TapLosingTiles(7);
  GUIManager::Instance->HideGame(false);
  UntilBackHome();
  EXPECT_EQ(Player().Life, kFullLives);
}

TEST_F(LevelFlow, ALevelWhoseLayoutDoesNotLoadReturnsHomeAndCostsNothing) {
  LaunchAt(kLevel);
  Player().CurrentWinStreak = 2;
  // The first layout is good and only the second fails to load, so the level has to be turned down
  // before any of it is played.
  Enter({.uniqTileBoardModels = {{kSmallLayout, 3}, {987654, 3}}});
  UntilText("This level could not be loaded");
  EXPECT_FALSE(Shown("LevelGui"));
  EXPECT_TRUE(Reachable("HomePage/BtnPlay"));
  EXPECT_EQ(Player().Life, kFullLives);
  EXPECT_EQ(Player().CurrentWinStreak, 2);
  EXPECT_EQ(Player().GetLevelTryCount(kLevel), 0);

  Enter({.uniqTileBoardModels = {{kSmallLayout, 3}}});
  WinLevel();
}

TEST_F(LevelFlow, TheBoostersStayClearOfTheBanner) {
  LaunchAt(40);
  Enter({.uniqTileBoardModels = {{20039, 12}}});
  UntilPlayable();
  Wait(0.5);
  Shot("level_banner");
  EXPECT_GE(Find("btnUndo/buy").OnCanvas().Bounds().min.y,
            Find("HouseBanner").OnCanvas().Bounds().max.y);

  TapLosingTiles(4);
  Tap("btnSuperUndo");
  Wait(0.7);
  Shot("level_banner_shelf");
}

TEST_F(LevelFlow, EachTransitionShowsTheInterstitialOfItsPlacementAndTheBannerStaysInTheLevel) {
  LaunchAt(40);
  const auto roundTrip = [this](int placement, bool showInter) {
    Models().InterstitialModel = {.types = {placement}};
    const auto watchAnyAd = [this] {
      Wait(6);
      if (Shown("btnCloseAd")) Tap("btnCloseAd");
    };
    Enter({.uniqTileBoardModels = {{kSmallLayout, 3}}});
    watchAnyAd();
    TapWinningTiles(1);
    EXPECT_TRUE(Shown("HouseBanner"));
    GUIManager::Instance->HideGame(showInter);
    EXPECT_FALSE(Shown("HouseBanner"));
    watchAnyAd();
  };
  roundTrip(AdsType::INTER_PLAY_START, true);
  roundTrip(AdsType::INTER_HOME, false);
  roundTrip(AdsType::INTER_PLAY_START_CLOUD_OPEN, true);
  roundTrip(AdsType::INTER_HOME, true);
  // Four trips give three ads: the trip with INTER_HOME and showInter false shows none, and the
  // last trip shows that the same placement works when it is allowed.
  EXPECT_THAT(
      Events("ad_interstitial_show"),
      ElementsAre(HasSubstr(R"("type":6)"), HasSubstr(R"("type":7)"), HasSubstr(R"("type":0)")));
}

TEST_F(LevelFlow, AMatchScoresForBothAndEndsOnceByItsClockBehindAFullHolder) {
  StartMatch();
  EXPECT_FALSE(Shown("btnUndo") || Shown("LevelGui/btnSetting"));
  TapWinningTiles(4);
  Until([] { return Screen().score->RightScore() > 0; });
  Wait(1.5);
  Shot("level_match");
  // Three of the four tapped tiles make a set and score 3, and the fourth adds nothing.
  EXPECT_EQ(TextOf("leftScore"), "3");

  LoseLevel();
  EXPECT_TRUE(Shown("DialogGameOver"));
  Until([] { return Screen().gameCompleted; }, Screen().levelProperty.duration);
  Wait(3);
  EXPECT_FALSE(Shown("DialogGameOver"));
  EXPECT_THAT(Events("play_pvp_end"), ElementsAre(HasSubstr(R"("stepIndex":2,"score1":3)")));
  EXPECT_EQ(Player().Level, kLevel);
  EXPECT_EQ(Player().Life, kFullLives);
}

TEST_F(LevelFlow, ALostConnectionStopsAMatch) {
  const LevelController& puzzle = StartMatch();
  ConnectionManager::Instance->OnDisconnect.Raise();
  // Time and tiles are noted after the connection is lost, so any change in the next 20 seconds
  // means the match went on.
  const std::string time = TextOf("pvpTime");
  const std::size_t tiles = puzzle.TilesOnBoard().size();
  Wait(20);
  EXPECT_EQ(TextOf("pvpTime"), time);
  EXPECT_THAT(puzzle.TilesOnBoard(), SizeIs(tiles));

  Tap("DialogDisconnect/btnContinue");
  UntilBackHome();
  EXPECT_EQ(Player().Life, kFullLives);
  EXPECT_THAT(Events("play_pvp_end"), IsEmpty());
}

TEST_F(LevelFlow, TheLifeQuestAndSaleClocksEachHaveTheirOwnForm) {
  LaunchAt(1);
  auto& clock = Get<CountDownClock>("UserInfoUI");
  clock.UpdateLifeClock(5'400'000);
  EXPECT_EQ(clock.clock->GetText(), "90:00");
  // Widening to 64 bits before the multiplication keeps the product from overflowing an int.
  clock.UpdateLifeClock(std::int64_t{INT_MAX} * kMsPerSecond);
  EXPECT_EQ(clock.clock->GetText(), "9999:59");
  clock.UpdateGoldenTileQuestClock(61'000);
  EXPECT_EQ(clock.clock->GetText(), "01 01");

  Models().IAPSaleModel.SaleDurationAsHours = 2;
  // The sale lasts 7,200,000 ms. After 3,535,000 there are 3,665,000 left, which is 1 hour, 1
  // minute and 5 seconds, shown without leading zeros. After 8,000,000 the sale is over and the
  // clock stays at zero.
  for (const auto& [elapsed, text] : {std::pair{3'535'000, "1:1:5"}, {8'000'000, "0:0:0"}}) {
    GameController::Instance->timeStartSale = WallClock().Now() - elapsed;
    clock.UpdateSaleClock();
    EXPECT_EQ(clock.clock->GetText(), text);
  }
}

TEST(ClockTexts, TheLevelClockRoundsHalvesToEvenAndNeverWraps) {
  // Halves go to the even second: 59.5 becomes 60 and carries into the minutes, while 58.5 becomes
  // 58.
  EXPECT_EQ(LevelGui::FormatTime(59.5f), "01:00");
  EXPECT_EQ(LevelGui::FormatTime(58.5f), "00:58");
  EXPECT_EQ(LevelGui::FormatTime(3725), "62:05");
  EXPECT_EQ(LevelGui::FormatTime(-1000), "00:00");
  EXPECT_EQ(LevelGui::FormatTime(1e30f), "9999:59") << "the most that it shows";
}

TEST(ClockTexts, EveryClockOfMinutesAndSecondsStopsAt9999_59) {
  EXPECT_EQ(CountDownClock::FormatMinutes(3725), "62:05");
  // This is 599,999 seconds, the largest value shown as it is; anything above it gives the same
  // text.
  EXPECT_EQ(CountDownClock::FormatMinutes(9999 * 60 + 59), "9999:59");
  EXPECT_EQ(CountDownClock::FormatMinutes(INT64_MAX), "9999:59");
  const auto infinityLife = [](int seconds) {
    return RewardAmountText({.type = GiftType::InfinityLive, .amount = seconds});
  };
  EXPECT_EQ(infinityLife(3600), "60:00");
  EXPECT_EQ(infinityLife(INT_MAX), "9999:59");
}

TEST(ClockTexts, RemainingTimeShowsItsTwoLargestUnits) {
  // Days and hours show from 86,400,000 ms, hours and minutes from 3,600,000, and minutes and
  // seconds below that. Parts of a second are cut off, so 3,599,999 is 59:59. Zero is a case of
  // its own and reads as days and hours.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0d 0h"},         {86'400'000, "1d 0h"},     {90'000'000, "1d 1h"}, {3'600'000, "1h 0m"},
      {3'599'999, "59:59"}, {2'592'000'000, "30d 0h"}, {61'000, "01:01"},     {-5'000, "00:-05"}};
  for (const auto& [ms, text] : cases) EXPECT_EQ(CountDownClock::FormatRemaining(ms), text);
}

}  // namespace
}  // namespace pellora
