/*
 * Plays the game's result and reward dialogs in a running scene and checks what they show, what
 * they pay and what they save. One group builds a chest dialog in a bare scene; the larger group
 * launches to home, overwrites the remote config models in memory and then asks the GUI manager
 * for a dialog directly. A model or player field therefore has to be set before the dialog that
 * reads it is presented. Waits advance the game between taps, so many checks depend on elapsed
 * seconds. Payment is mostly checked through the saved player, not just the one in memory.
 */
#include <algorithm>
#include <climits>

#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "flows/flow_test.h"
#include "foundation/constants.h"
#include "home/collection/collection_page.h"
#include "home/golden_quest/golden_tile_quest_ui.h"
#include "home/gui_manager.h"
#include "home/home_page/home_page.h"
#include "level_screen/rewards/dialog_chest_reward.h"
#include "level_screen/rewards/dialog_open_chest.h"
#include "level_screen/rewards/dialog_reward.h"
#include "level_screen/rewards/reward_fan_out.h"
#include "puzzle/rules/level_property.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

using testing::ElementsAre;

// The coins a player has before any win in these tests. Expected totals are written as this plus
// what was earned, such as 300 + 25 after one ordinary win.
constexpr int kStartingCoins = 300;
// Seconds that cover an ad from start to finish. It serves the tests that must let an ad run
// without knowing whether one has started; `WatchAd` insists on seeing the card instead.
constexpr double kWholeAd = 7;

// Positions are checked relative to the arc's origin. On a screen 1920 high the middle of three
// stands 960 up, half the height, and the outer two stand at 960 × sin 45° ≈ 678.8. A single
// reward keeps x at 0 but takes that lower height, not the middle one's 960.
TEST(RewardArc, SpreadsRewardsFromLeftToRightAndSendsASingleOneStraightUp) {
  const RewardArc arc = RewardArc::Across({1080, 1920}, {10, -20});
  const struct {
    int index, count;
    Vec2 expected;
  } cases[] = {
      {0, 3, {-360.6f, 678.8f}}, {1, 3, {0, 960}}, {2, 3, {360.6f, 678.8f}}, {0, 1, {0, 678.8f}}};
  for (const auto& [index, count, expected] : cases) {
    EXPECT_LT(Distance(arc.PositionOf(index, count), arc.origin + expected), 0.1f)
        << index << " of " << count;
  }
}

using LoneChestFlow = FlowTest;

// The dialog has to manage with nothing but the scene: the splash is destroyed before it has led
// home, and the null `UiOwner` confirms that no owner exists. The claim callback is left empty, so
// the tap must also cope with having nothing to call.
TEST_F(LoneChestFlow, OpensInASceneWithNoUiOwnerAndNoPools) {
  Launch();
  Find("SplashScene").Destroy();
  auto& dialog = Stage::Current().Scene().AddChild("Chest", Stretched()).Add<DialogOpenChest>();
  dialog.ShowDialogOpenChest("Chest5", {{.type = GiftType::Coin, .amount = 5}}, {}, false);
  Until("btnClaim");
  ASSERT_EQ(UiOwner::Find(), nullptr);
  EXPECT_EQ(TextOf("ChestReward"), "5");
  Wait(1);
  Tap("btnClaim");
  EXPECT_FALSE(Shown("Chest"));
}

TEST_F(LoneChestFlow, TheRevealOpensEitherChestOverThePlayersTheme) {
  Launch([](PlayerPref& player) { player.SelectedThemeId = 2; });
  Find("SplashScene").Destroy();
  auto& dialog = Stage::Current().Scene().AddChild("Reveal", Stretched()).Add<DialogChestReward>();
  for (const bool levelChest : {true, false}) {
    // The kind of chest is changed while the dialog is inactive, so each activation starts a
    // reveal for the new value. The second pass reuses the same dialog, which shows that nothing
    // of the level chest stays visible.
    dialog.SetActive(false);
    dialog.isLevelChest = levelChest;
    dialog.SetActive(true);
    const Rig& chest = Get<Rig>(levelChest ? "levelChest" : "journeyChest");
    EXPECT_FALSE(Shown(levelChest ? "journeyChest" : "levelChest"));
    Until([&chest] { return chest.Animation(1) == "OpenIdle"; }, 3);
    // The position is read long after the opening has reached its idle animation, so a chest that
    // kept drifting would miss its place: 300 below the centre for the level chest, the centre
    // itself for the journey chest.
    Wait(10);
    EXPECT_LT(Distance(chest.object().WorldPosition(), {0, levelChest ? -300.0f : 0}), 0.1f);
  }
  EXPECT_EQ(SpriteOf("Reveal"), "Bg/bg_2");
}

/// Opens the result dialogs straight from home, without playing a level for each.
class ResultsFlow : public FlowTest {
 protected:
  void SetUp() override {
    LaunchToHome([](PlayerPref& player) { player.Level = 1; });
    Wait(1);
    // Win streaks and the rate prompt are switched off so that they do not come between a win and
    // its buttons. The test of the rate prompt turns its own model on again.
    Models().WinStreakModel.enabled = false;
    Models().RateUsModel.enabled = false;
    // The numbers that later expectations are built from. A win pays 25 coins and the multiplier
    // is 3, so a watched ad adds 50 to reach 75. Countdowns come at level 10 plus multiples of 3,
    // such as 13 and 16, and last 5 seconds, with 2 and 3 more seconds added in certain cases.
    Models().TimedRewardModel = {.isWinEarningRewardedOn = true,
                                 .winEarningRewardedCoeff = 3,
                                 .winEarningRewardedCooldownTimeInMinutes = 5,
                                 .rewardInterLevel = 10,
                                 .rewardInterFrequent = 3,
                                 .rewardInterCountDown = 5,
                                 .rewardInterCountDownAdd = 2,
                                 .noThankFrequent = 2,
                                 .noThankEnable = true,
                                 .rewardInterNoAdsAdd = 3};
    Models().CoinEconomyModel.CoinWinEarning = 25;
  }

  // Dereferences the instance directly, so it may be used only once the launch to home has created
  // the manager.
  static GUIManager& Ui() { return *GUIManager::Instance; }
  static RemoteConfigManager& Models() { return RemoteConfigManager::Instance(); }

  /// Presents the win that brings the player to `level`.
  void Reach(int level) {
    // Hiding the previous dialog first lets one test present several wins in a row. The level has
    // to be in place before the dialog is shown, since bars, chests and buttons depend on it.
    Ui().HideDialogComplete();
    Player().Level = level;
    Ui().ShowDialogComplete(LevelProperty());
  }

  /// As `Reach`, and on past any chest to the buttons.
  void ReachButtons(int level) {
    Reach(level);
    // A win can open more than one chest, so claiming goes on until the home button shows.
    // `btnHome` marks the end rather than `btnNext`, because Next is withheld on some wins.
    for (;;) {
      Until([this] { return Shown("btnHome") || Shown("btnClaim"); });
      if (Shown("btnHome")) return;
      Tap("btnClaim");
    }
  }

  /// Plays the first level, so that the results stand on a level's background.
  void WinFirstLevel() {
    Player().Level = 0;
    Tap("HomePage/BtnPlay");
    WinLevel();
    Until("btnHome");
  }

  // Requires the ad to appear within a second, then waits for it to finish by itself. The last
  // tenth of a second lets the payment land before the caller reads the balance.
  void WatchAd() {
    Until("HouseAdCard", 1);
    UntilGone("HouseAdCard");
    Wait(0.1);
  }

  /// The largest scale that the object reaches within a second from when it shows.
  float PeakScale(std::string_view name) {
    Until(name);
    const Object& button = Find(name);
    float peak = 0;
    // Samples sixty frames, one second in all, since a bounce may overshoot and settle back
    // between two coarser checks. Only x is measured.
    for (int frame = 0; frame < 60; ++frame) {
      peak = std::max(peak, button.scale.x);
      Wait(1.0 / 60);
    }
    return peak;
  }

  // Returns the labels in the order in which the rewards were given, so callers can compare them
  // as a sequence.
  std::vector<std::string> Amounts() {
    std::vector<std::string> amounts;
    for (const auto& item : Get<RewardFanOut>("chestRewards").chestRewards) {
      amounts.push_back(item->GetInChildren<Text>()->GetText());
    }
    return amounts;
  }
};

TEST_F(ResultsFlow, TheBarsAdvanceByTheLevelWonAndOnlyAFullOneOpens) {
  // The first level chest needs 5 wins and later ones 10, so level 5 fills the bar at 5/5, level 6
  // starts at 1/10, and level 15 fills it again, as 15 - 5 = 10. The journey steps need 3 and then
  // 4 wins, which puts their full bars at levels 3 and 7.
  Models().CoinChestConfigDataModel = {.giftPeriod = 10, .firstGiftPeriod = 5};
  Models().ContentChestDataConfig.contentChestBlocks = {
      {.contentChestBlockSteps = {{.levelCount = 0}, {.levelCount = 3, .themeId = 1}}},
      {.contentChestBlockSteps = {{.levelCount = 4}}}};
  // `before` is the progress up to the previous level, `after` includes the level just won, and an
  // empty `opens` means that no chest may appear.
  const struct {
    int level;
    const char *before, *after, *opens;
  } cases[] = {{1, "0/5 0/3", "1/5 1/3", ""},
               {3, "2/5 2/3", "3/5 3/3", "Journey Chest"},
               {4, "3/5 0/4", "4/5 1/4", ""},
               {5, "4/5 1/4", "5/5 2/4", "Level Chest"},
               {6, "0/10 2/4", "1/10 3/4", ""},
               {7, "1/10 3/4", "2/10 4/4", "Journey Chest"},  // With nothing in it.
               {15, "9/10 0/5", "10/10 1/5", "Level Chest"}};
  const auto bars = [this] { return TextOf("levelChest/bar") + " " + TextOf("journeyChest/bar"); };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.level);
    Reach(each.level);
    Until("levelChest");
    // Read as soon as the bars show, before they have advanced. Once a button is visible the
    // advance is over, and the second reading is taken.
    EXPECT_EQ(bars(), each.before);
    Until([this] { return Shown("btnHome") || Shown("btnClaim"); });
    EXPECT_EQ(bars(), each.after);
    EXPECT_EQ(Shown("btnClaim") ? TextOf("chestTitle") : "", each.opens);
  }
}

TEST_F(ResultsFlow, NextAndClaimBounceInWithoutGrowingPastTheirSize) {
  Models().CoinChestConfigDataModel = {.giftPeriod = 10, .firstGiftPeriod = 5};
  // Level 5 fills the level chest's first period of 5, so the claim button comes first and Next
  // appears only after the claim.
  Reach(5);
  EXPECT_FLOAT_EQ(PeakScale("DialogComplete/btnClaim"), 1);
  Tap("btnClaim");
  EXPECT_FLOAT_EQ(PeakScale("btnNext"), 1.2f);

  Ui().HideDialogComplete();
  Ui().ShowOpenChestWithVideo(ChestType::FortuneChest, {{.type = GiftType::Coin, .amount = 5}}, {});
  EXPECT_FLOAT_EQ(PeakScale("DialogOpenChest/btnClaim"), 1);
}

TEST_F(ResultsFlow, NextIsWithheldWhenThePlayerIsWantedAtHome) {
  // Next is withheld from level 20 on at every fifth level: 20 and 25 lack it, 21 has it, and 15
  // is a multiple of 5 but below the start.
  Models().PlayOnModel.StartLevelHideContinue = 20;
  Models().PlayOnModel.LevelHideContinueInterval = 5;
  for (const int level : {15, 20, 21, 25}) {
    ReachButtons(level);
    EXPECT_EQ(Shown("btnNext"), level == 15 || level == 21) << level;
  }

  // This setting replaces the level rule, as level 20 now shows Next in the first row. What counts
  // is the golden tiles held plus those just collected against the target of 10: 4 + 5 = 9 keeps
  // Next, 4 + 6 = 10 withholds it, and step 999 has no target to reach.
  Models().PlayOnModel.ExitHomeOnGoldenReward = true;
  Models().GoldenTileQuestConfig.goldenTileQuestSteps[1].targetGoldenTileCount = 10;
  const struct {
    int step, collected;
    bool next;
  } cases[] = {{1, 5, true}, {1, 6, false}, {999, 6, true}};
  for (const auto& [step, collected, next] : cases) {
    Player().CurrGoldenTileQuestIndex = step;
    Player().CurrGoldenTile = 4;
    Player().CollectedGoldenTile = collected;
    ReachButtons(20);
    EXPECT_EQ(Shown("btnNext"), next) << collected << " at step " << step;
  }
}

TEST_F(ResultsFlow, TheRatePromptWaitsForTheChestsAndEachClaimIsReported) {
  // Both chests come due at level 3, so there are two claims to make. The prompt must stay away
  // after the first and appear only after the second.
  Models().CoinChestConfigDataModel = {.giftPeriod = 10, .firstGiftPeriod = 3};
  Models().ContentChestDataConfig.contentChestBlocks = {
      {.contentChestBlockSteps = {{.levelCount = 3, .themeId = 1}}}};
  Models().RateUsModel = {.enabled = true, .maxShowCount = 1};
  Reach(3);
  Tap("btnClaim");
  EXPECT_FALSE(Shown("DialogRateUs"));
  Tap("btnClaim");
  EXPECT_TRUE(Shown("DialogRateUs"));
  Quit();
  // `[^\n]*` ties the level to the same line as the first claim, and the pattern needs a second
  // claim after it. The level is expected as a quoted string, not a number.
  EXPECT_THAT(dataFolder.Read("analytics.jsonl"),
              testing::ContainsRegex("claim_chest[^\n]*\"level\":\"3\".*claim_chest"));
}

TEST_F(ResultsFlow, AChestOfManyRewardsShowsEachAtItsOwnScale) {
  // Waiting for the claim button means the scales are read after the rewards have spread out. The
  // dialog's name is part of the path because both dialogs have a `btnClaim` and a `chestRewards`.
  const auto scales = [this](std::string_view dialog) {
    Until(std::string(dialog) + "/btnClaim");
    std::vector<float> scales;
    for (const auto& item : Get<RewardFanOut>(std::string(dialog) + "/chestRewards").chestRewards) {
      scales.push_back(item->scale.x);
    }
    return scales;
  };

  // At level 3 only the journey chest is full, the level chest needing 5. Its theme comes first at
  // 0.8 and the nine tiles follow at 1.5, ten rewards in all.
  Models().CoinChestConfigDataModel = {.giftPeriod = 10, .firstGiftPeriod = 5};
  Models().ContentChestDataConfig.contentChestBlocks = {
      {.contentChestBlockSteps = {
           {.levelCount = 3, .themeId = 1, .tileList = std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9}}}}};
  Reach(3);
  EXPECT_THAT(scales("DialogComplete"),
              ElementsAre(0.8f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f));

  Ui().HideDialogComplete();
  Ui().ShowOpenChestWithVideo(ChestType::FortuneChest,
                              std::vector<RewardInfo>(9, {.type = GiftType::Coin, .amount = 5}),
                              {});
  EXPECT_THAT(scales("DialogOpenChest"), testing::Each(1.0f));
}

TEST_F(ResultsFlow, WithEverythingPaintedDiamondsAreWonButNeverShown) {
  // The player stands at the last building and waits for a new picture. The diamonds still go into
  // the saved balance, but `CollectedDiamond` stays at 0 and the gem is left out of the results.
  Player().IsWaitingNewPicture = true;
  Player().CurrentBuidingIndex = static_cast<int>(Models().BuildingConfigModels.size()) - 1;
  const int diamonds = Player().Diamond;
  ReachButtons(1);
  EXPECT_TRUE(Shown("levelRewards/coin"));
  EXPECT_FALSE(Shown("levelRewards/gem"));
  EXPECT_GT(SavedPlayer().Diamond, diamonds);
  EXPECT_EQ(Player().CollectedDiamond, 0);
}

TEST_F(ResultsFlow, OnlyAFinishedAdMultipliesAndThenTheOfferRests) {
  WinFirstLevel();
  // Closing the ad early must leave the ordinary pay of 25 in place and keep the offer open, since
  // the same button is tapped again next.
  Tap("btnX3");
  Tap("btnCloseAd");
  UntilText("Ads is not watch completely");
  EXPECT_EQ(SavedPlayer().Coin, kStartingCoins + 25);

  Tap("btnX3");
  WatchAd();
  EXPECT_FALSE(Shown("btnX3"));
  EXPECT_EQ(TextOf("levelRewards/coin"), "75");
  // The multiplied amount replaces the first one: 50 is added to the 25 already paid, so the
  // balance ends at 375 and not at 400.
  EXPECT_EQ(SavedPlayer().Coin, kStartingCoins + 75);
  EXPECT_EQ(SavedPlayer().GoldReverse, 75);
  EXPECT_EQ(Player().CollectedCoin, 75);

  ReachButtons(2);
  Wait(0.5);
  Shot("level_complete_cooldown");
  // About half a second of the five minutes is gone, and matching only `04:5` accepts anything
  // from 04:50 to 04:59. The tap that follows goes through the driver because it is expected to do
  // nothing.
  EXPECT_THAT(TextOf("btnX3"), testing::StartsWith("04:5"));
  driver().Tap("btnX3");
  Wait(1);
  EXPECT_FALSE(Shown("HouseAdCard"));

  driver().ShiftClock(5 * 60);
  Until("btnX3/watch", 0.1);

  // The rest is worked out from the current setting, so raising it puts the offer back to rest
  // though its five minutes had passed. The label stops at 9999:59 however long remains.
  Models().TimedRewardModel.winEarningRewardedCooldownTimeInMinutes = INT_MAX;
  ReachButtons(2);
  EXPECT_EQ(TextOf("btnX3"), "9999:59") << "the most that fits";

  Models().TimedRewardModel.isWinEarningRewardedOn = false;
  ReachButtons(2);
  EXPECT_FALSE(Shown("btnX3"));
}

TEST_F(ResultsFlow, TheCountdownStartsTheAdByItselfOnItsLevels) {
  WinFirstLevel();
  Models().TimedRewardModel.rewardInterEnable = true;
  // Level 7 is below the start of 10, 11 is one past it, and 13 is the first that is a full
  // interval of 3 beyond it.
  for (const int level : {7, 11, 13}) {
    ReachButtons(level);
    EXPECT_EQ(Shown("autoIn"), level == 13) << level;
  }
  const int coins = Player().Coin;
  // After 1.5 of the 5 seconds, 3.5 remain and the label shows 3. The next 3.6 seconds bring the
  // total to 5.1, just past the end, so the ad must have started without a tap.
  Wait(1.5);
  Shot("level_complete_countdown");
  EXPECT_EQ(TextOf("autoIn"), "Auto X3 in 3");
  Wait(3.6);
  EXPECT_FALSE(Shown("btnX3"));
  WatchAd();
  EXPECT_EQ(SavedPlayer().Coin, coins + 50);

  // Level 16 is due for a countdown, as 10 + 2 × 3, but the ad just watched has started the
  // five-minute rest, which takes precedence.
  ReachButtons(16);
  EXPECT_FALSE(Shown("autoIn")) << "the offer is resting";
}

TEST_F(ResultsFlow, ATapDuringTheCountdownPaysOnceAndLengthensTheNextOne) {
  Models().TimedRewardModel.rewardInterEnable = true;
  // With no rest between offers, the ad watched at level 13 cannot suppress the countdown at level
  // 16.
  Models().TimedRewardModel.winEarningRewardedCooldownTimeInMinutes = 0;
  ReachButtons(13);
  const int coins = Player().Coin;
  Wait(4);
  Tap("btnX3");
  WatchAd();
  // The tap came one second before the countdown's end. Waiting a whole ad longer gives a
  // countdown still running the time to start and pay for a second ad, which would make the gain
  // 100 instead of 50.
  Wait(kWholeAd);
  EXPECT_EQ(SavedPlayer().Coin, coins + 50);

  Player().NoAdsPurchased = true;
  ReachButtons(16);
  Wait(0.5);
  // The countdown is now 5 + 2 for the earlier tap + 3 for the purchase = 10 seconds. After half a
  // second 9.5 remain, shown as 9.
  EXPECT_EQ(TextOf("autoIn"), "Auto X3 in 9");
}

TEST_F(ResultsFlow, EverySecondRefusalShowsAnAdThatStillPays) {
  Models().TimedRewardModel.rewardInterEnable = true;
  // With `noThankFrequent` at 2, the first refusal brings no ad and the second brings one. `coins`
  // is read after the win is paid, so the 50 comes from the ad alone.
  for (const int level : {13, 16}) {
    ReachButtons(level);
    const int coins = Player().Coin;
    Tap("noThanks");
    EXPECT_FALSE(Shown("btnX3"));
    Wait(kWholeAd);
    EXPECT_EQ(SavedPlayer().Coin - coins, level == 16 ? 50 : 0) << level;
  }
}

TEST_F(ResultsFlow, ADailyWinHasItsOwnPayAndDialog) {
  Models().CoinEconomyModel.DailyQuestWinCoinAmount = 50;
  Models().CoinEconomyModel.DailyQuestWinLotusAmount = 5;
  Models().PiggyBankDataModel.enabled = false;
  const int diamonds = Player().Diamond;
  LevelProperty puzzle;
  puzzle.playType = PlayType::DailyQuest;
  puzzle.levelId = "2027-03-10";
  Ui().ShowDialogComplete(puzzle);

  // Saved as soon as the dialog is asked for, before any button is there to tap. The puzzle's
  // `levelId` is the key under which the day is recorded as completed.
  const PlayerPref saved = SavedPlayer();
  EXPECT_EQ(saved.Coin, kStartingCoins + 50);
  EXPECT_EQ(saved.Diamond, diamonds + 5);
  EXPECT_EQ(saved.GoldReverse, 0);
  EXPECT_EQ(saved.CurrentDailyCompleted, 1);
  EXPECT_TRUE(saved.DailyQuestCompleted.OrEmpty().contains("2027-03-10"));

  Until("DialogDailyComplete/btnHome");
  Wait(0.5);
  EXPECT_EQ(TextOf("levelRewards/gem"), "5");
  Tap("btnX3");
  WatchAd();
  EXPECT_EQ(TextOf("levelRewards/coin"), "150");
  // The daily pay of 50 is tripled to 150, so the ad adds 100 to what was saved earlier and the
  // balance ends at 450.
  EXPECT_EQ(SavedPlayer().Coin, kStartingCoins + 150);
  Tap("btnHome");
  EXPECT_FALSE(Shown("DialogDailyComplete"));
}

TEST_F(ResultsFlow, AChestIsSavedBeforeItOpensAndAgainWhenDoubled) {
  WinFirstLevel();
  Ui().HideDialogComplete();
  // The first win has already paid coins, so both counters are reset to make the later sums depend
  // on the chest alone.
  Player().Coin = kStartingCoins;
  Player().CollectedCoin = 0;
  Models().WinStreakX2ConfigModel = {.enabled = true, .maxCoin = 9999, .maxPerDay = 1};
  const int shuffles = Player().Shuffle;
  int claims = 0;
  const auto open = [&] {
    Ui().ShowOpenChestWithVideo(ChestType::FortuneChest,
                                {{.type = GiftType::Coin, .amount = 200},
                                 {.type = GiftType::Shuffle, .amount = 1},
                                 {.type = GiftType::InfinityLive, .amount = 900}},
                                [&claims] { ++claims; });
  };
  open();
  EXPECT_EQ(SavedPlayer().Coin, kStartingCoins + 200);
  EXPECT_EQ(SavedPlayer().InfinityLifeDuration, 900);

  Until("ChestReward");
  // This tap comes before the button is visible and must not start an ad. The test's own tap
  // follows once the rewards have settled.
  driver().Tap("btnX2");
  Until("btnClaim");
  EXPECT_FALSE(Shown("HouseAdCard")) << "the button was still unseen";
  EXPECT_THAT(Amounts(), ElementsAre("200", "1", "15:00"));
  Wait(1);
  Shot("streak_chest_doubling");

  // `Sequence` goes up by one with each save. Three gifts and the ad itself make the expected 4.
  const int saves = Player().Sequence;
  Tap("btnX2");
  WatchAd();
  EXPECT_EQ(Player().Sequence - saves, 4) << "one for the ad, and one for each gift";
  EXPECT_FALSE(Shown("btnX2"));
  // The second payment equals the first, so each label and balance doubles: 200 to 400 coins, 1 to
  // 2 shuffles, and 900 to 1800 seconds, shown as 15:00 and 30:00.
  EXPECT_THAT(Amounts(), ElementsAre("400", "2", "30:00"));
  const PlayerPref saved = SavedPlayer();
  EXPECT_EQ(saved.Coin, kStartingCoins + 400);
  EXPECT_EQ(saved.Shuffle, shuffles + 2);
  EXPECT_EQ(saved.InfinityLifeDuration, 1800);
  EXPECT_EQ(Player().CollectedCoin, 400);

  // Two quick taps must run the claim callback once. The chest opened afterwards offers no
  // doubling, because `maxPerDay` is 1.
  DoubleTap("btnClaim");
  EXPECT_EQ(claims, 1);
  open();
  EXPECT_FALSE(Shown("ChestReward"));
  Until("btnClaim");
  EXPECT_FALSE(Shown("btnX2")) << "the day's allowance is used";
}

TEST_F(ResultsFlow, TheFrogChestIsNotShownAgainAtHome) {
  Ui().ShowOpenPvpChest({{.type = GiftType::Coin, .amount = 120},
                         {.type = GiftType::Diamond, .amount = 6},
                         {.type = GiftType::SuperUndo, .amount = 1},
                         {.type = GiftType::Undo, .amount = 2}});
  EXPECT_EQ(SavedPlayer().Coin, kStartingCoins + 120);
  Until("btnClaim");
  Wait(0.5);
  EXPECT_FALSE(Shown("btnX2"));
  Tap("btnClaim");
  EXPECT_FALSE(Shown("DialogOpenPvpChest"));
  // Nothing may be left waiting for the home page, or the rewards just claimed would be presented
  // a second time.
  EXPECT_FALSE(Ui().CheckIfRewardsAvailable());
}

TEST_F(ResultsFlow, JourneyPrizesFlyToTheCollectionPageAndGoldenTilesToTheirButton) {
  const Vec2 page = CollectionPage::Instance->object().WorldPosition();
  const Vec2 golden = Ui().homePage->goldenTileQuest->btnGolden->object().WorldPosition();
  const Canvas& canvas = Stage::Current().canvas;
  const struct {
    RewardInfo reward;
    const char* item;
    Vec2 target;
    bool offToTheRight;
  } cases[] = {{{.themeId = 1}, "DialogReward/theme", page, true},
               {{.tileId = 3}, "DialogReward/tile", page, true},
               {{.type = GiftType::Golden, .amount = 4}, "DialogReward/gift", golden, false}};
  for (const auto& [reward, item, target, offToTheRight] : cases) {
    SCOPED_TRACE(item);
    // The collection page stands two pages to the right of the home page.
    EXPECT_EQ(canvas.ToScreen(target).x > canvas.screenSize.x, offToTheRight)
        << "the target stands at " << canvas.ToScreen(target).x << " px";
    Ui().ShowReward({reward});
    const Vec2 appeared = Until(item).WorldPosition();
    Vec2 lastSeen = appeared;
    // Follows the item frame by frame until it hides, keeping its last visible position. That
    // sample can fall a frame short of the arrival, hence the tolerance of 20, while the burst
    // must stand on the target itself.
    while (Shown(item)) {
      lastSeen = Find(item).WorldPosition();
      Wait(1.0 / 60);
    }
    EXPECT_LT(Distance(lastSeen, target), 20);
    EXPECT_GT(Distance(lastSeen, appeared), 300) << "it never set off";
    const auto bursts = shown::AllNamed("FxTileCollect");
    EXPECT_TRUE(std::ranges::any_of(
        bursts, [&](const Object* fx) { return Distance(fx->WorldPosition(), target) < 0.1f; }));
    UntilGone("DialogReward");
  }
}

TEST_F(ResultsFlow, EveryPresentationEndsAndGivesTheTopBarBack) {
  // `seconds` is how long a presentation may take. An empty list must report its end within the
  // call to `ShowReward`, before any frame has passed.
  const struct {
    std::vector<RewardInfo> rewards;
    double seconds;
  } cases[] = {
      {{}, 0},
      {{{.type = GiftType::Golden, .amount = 4}, {.type = GiftType::Coin, .amount = 100}}, 1},
      {{{.type = 77, .amount = 1}, {.themeId = 999}, {.tileId = 999}}, 3},
  };
  Tracked listener;
  int endings = 0;
  Ui().dialogReward->onRewardCompleted.Subscribe(listener, [&endings] { ++endings; });
  for (const auto& [rewards, seconds] : cases) {
    // The subscription is made once for all cases, so the count starts again for each. Exactly 1
    // rules out both a presentation that never ends and one that reports its end twice.
    endings = 0;
    Ui().ShowReward(rewards);
    Wait(seconds);
    EXPECT_EQ(endings, 1) << rewards.size();
    EXPECT_FALSE(Shown("DialogReward"));
    EXPECT_TRUE(Shown("topBarLayer/UserInfoUI"));
    EXPECT_EQ(GameController::Instance->state, GameState::Lobby);
  }
}

}  // namespace
}  // namespace pellora
