/*
 * Checks the rules that govern the player's state: which level or puzzle comes next, how balances
 * are limited and restored, when features and chests open, and what grants and purchases add. The
 * tests write to the shared Player() and Models(), call the rule in question and read the state
 * back. Where a test calls Launch() in between, what it reads next comes from the save, so a
 * change that was not saved would be lost.
 */
#include <set>

#include "foundation/constants.h"
#include "state/economy/app_utils.h"
#include "state/economy/purchaser.h"
#include "state/player_info.h"
#include "state_test.h"

namespace pellora {
namespace {

using namespace AppUtils;  // NOLINT(google-build-using-namespace)
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

using PlayerState = StateTest;
using Economy = StateTest;

/// Levels whose layout ids count up from `firstId`.
std::vector<UniqTileCountLevelModel> Numbered(int count, int firstId) {
  std::vector<UniqTileCountLevelModel> levels;
  for (int i = 0; i < count; ++i) levels.push_back({{{firstId + i, 3}}});
  return levels;
}

int LayoutOf(const LevelProperty& level) { return level.boardProperties.at(0).id; }

TEST_F(PlayerState, LevelsComeRoundAgainBeyondTheirList) {
  Player().UniqTileCountLevelModels = Numbered(30, 0);
  Player().SecondFullRandomLevels = Numbered(7, 100);
  // The first list has 30 levels. With the second list on, later levels run round its 7: 36 - 30 =
  // 6 gives 106, and 37 starts again at 100. With it off, the last 20 of the first list repeat, so
  // 30 and 50 both give 10. A negative level counts as 0, and a huge one is brought down to
  // kHighestLevel.
  const struct {
    bool secondList;
    int level, layout;
  } cases[] = {{true, 29, 29},  {true, 30, 100},
               {true, 36, 106}, {true, 37, 100},
               {true, -5, 0},   {true, INT32_MAX, 100 + (PlayerPref::kHighestLevel - 30) % 7},
               {false, 5, 5},   {false, 30, 10},
               {false, 31, 11}, {false, 50, 10}};
  for (const auto& [secondList, level, layout] : cases) {
    Player().EnableSecondFullRandomLevels = secondList;
    EXPECT_EQ(LayoutOf(Player().GetLevelProperty(level)), layout) << level;
  }

  Models().GoldenTileQuestConfig.firstLevelToShow = 4;
  Models().GoldenTileQuestConfig.levelFrequency = 3;
  // Level 1 also lies three levels away from 4, but nothing shows before the first level.
  for (int level = 0; level < 9; ++level) {
    EXPECT_EQ(Player().GetLevelProperty(level).goldenTileQuest, level == 4 || level == 7) << level;
  }
  EXPECT_EQ(Player().GetLevelProperty(7).name, "Level 8");
  EXPECT_EQ(Player().GetLevelProperty(7).levelId, "7");
}

TEST_F(PlayerState, ADateTakesItsLastPuzzleOrBorrowsTheSameOneEveryYear) {
  Player().MonthlyQuest = {.isTimerOn = true};
  for (int id = 0; id < 50; ++id) {
    // All fifty share one date, given as day, month, year, whereas GetDailyQuest takes year,
    // month, day. The last one, 49, wins.
    Player().MonthlyQuest.dailyQuests.push_back({id, 5, 1, 2027, {{{id, 1}}}});
  }
  const LevelProperty own = Player().GetDailyQuest({2027, 1, 5});
  EXPECT_EQ(LayoutOf(own), 49);
  EXPECT_EQ(own.name, "January 05");
  EXPECT_EQ(own.levelId, "2027-01-05");
  EXPECT_TRUE(own.isTimer);
  // No puzzle belongs to these dates, so one is borrowed by month and day; the year plays no part.
  EXPECT_EQ(LayoutOf(Player().GetDailyQuest({2027, 3, 3})),
            LayoutOf(Player().GetDailyQuest({2031, 3, 3})));
  EXPECT_NE(LayoutOf(Player().GetDailyQuest({2027, 3, 3})),
            LayoutOf(Player().GetDailyQuest({2027, 3, 4})));
  EXPECT_EQ(Player().GetPvpQuest().playType, PlayType::PvP);
}

TEST_F(PlayerState, TriesAreSavedAndTheirListGrowsOnlySoFar) {
  EXPECT_EQ(Player().IncreaseTryCount(3), 1);
  EXPECT_EQ(Player().GetLevelTryCount(250), 0);
  // So high a level is still counted, yet the list grows to 300 entries and no further.
  Player().IncreaseTryCount(INT32_MAX);
  EXPECT_EQ(Player().IncreaseTryCount(INT32_MAX), 2);
  Player().IncreaseTryCount("2027-03-10");
  EXPECT_EQ(Player().IncreaseTryCount("2027-03-10"), 2);

  Launch();
  EXPECT_EQ(Player().LevelTryCounts->size(), 300u);
  EXPECT_EQ(Player().GetLevelTryCount(3), 1);
  EXPECT_EQ(Player().GetDailyTryCount("2027-03-10"), 2);
  EXPECT_EQ(Player().GetDailyTryCount("2027-03-11"), 0);
}

TEST_F(PlayerState, CountsStopAtTheirLimits) {
  // One short of the limit, so that an addition without a cap would overflow. Purchased life is in
  // hours and kept in seconds, so INT32_MAX of it would overflow even before it is added.
  Player().Undo = Player().Coin = Player().Sequence = Player().InfinityLifeDuration = INT32_MAX - 1;
  Purchaser::ProcessResult({.coin = 5, .undo = 5, .life = INT32_MAX});
  PlayerPref::Save();
  EXPECT_THAT(
      (std::vector{Player().Undo, Player().Coin, Player().Sequence, Player().InfinityLifeDuration}),
      testing::Each(INT32_MAX));

  Player().DecreaseLives(INT32_MAX);
  EXPECT_EQ(Player().Life, 0);
  Player().SetLevel(-1);
  EXPECT_EQ(analytics->properties["level"], "0");

  auto& points = Models().PiggyBankDataModel.piggyBankProgressPoints;
  // The entry that begins with 0 holds the limit: 1990 plus a huge amount stops at 2000. Once it
  // is removed the limit is 0, not the 500 that is now last, and the reserve falls to 0.
  points = {{2, 0}, {1, 500}, {0, 2000}};
  Player().GoldReverse = 1990;
  Player().IncreaseGoldReverse(INT32_MAX);
  EXPECT_EQ(Player().GoldReverse, 2000);
  points.pop_back();
  Player().IncreaseGoldReverse(1);
  EXPECT_EQ(Player().GoldReverse, 0);
}

TEST_F(PlayerState, RestoreTakesTheAccountAndLeavesWhatBelongsToTheDevice) {
  Player().Life = 2;
  Player().GoldReverse = 70;
  Player().PaintProcess.Ensure()["old"] = 1;
  const DecorMaps decor = {{"0", {{"sofa", 2}}}, {"1", {{"lamp", 3}}}};
  Player().Restore(UserInfo{.level = 40,
                            .live = 5,
                            .coin = 9,
                            .diamond = 8,
                            .mapIndex = 1,
                            .dictDecor = decor,
                            .luckyIndex = 3,
                            .sequence = 50});
  // Reads back what Restore saved. The sequence is still 50 here, because a save stores it before
  // raising it; after the second Restore, read without a launch, it is 0 raised to 1.
  Launch();
  EXPECT_EQ(std::tie(Player().Level, Player().Coin, Player().Diamond, Player().LuckyIndex,
                     Player().Sequence),
            std::tuple(40, 9, 8, 3, 50));
  EXPECT_EQ(Player().PaintProcess.OrEmpty(), *decor.Find("1"));
  EXPECT_EQ(Player().DictDecor.OrEmpty(), decor);

  Player().IsWaitingNewPicture = true;
  Player().Restore(std::nullopt);
  EXPECT_EQ(Player().Level + Player().Coin + Player().CurrentBuidingIndex + Player().LuckyIndex, 0);
  EXPECT_TRUE(Player().PaintProcess->empty() && Player().DictDecor->empty());
  EXPECT_FALSE(Player().IsWaitingNewPicture);
  EXPECT_EQ(std::tie(Player().Life, Player().GoldReverse, Player().Sequence), std::tuple(2, 70, 1));

  Player().Restore(UserInfo{.level = -3});
  EXPECT_EQ(Player().Level, 0);
}

TEST_F(PlayerState, ARecordWithoutDecorationRefundsTheFinishedBuildingsOnce) {
  const BuildingItem item{.lotus_per_upgrade = 4};
  Models().BuildingConfigModels = {{.id = 0, .item_details = {item, item}},
                                   {.id = 1, .item_details = {item}},
                                   {.id = 2, .item_details = {item}}};
  // With building 2 under way, buildings 0 and 1 are finished: two items and one item at 4 each
  // give 12. The second round sets the same index again and gets the bare 10.
  for (const int diamonds : {10 + 12, 10}) {
    Player().CurrentBuidingIndex = 2;
    Player().Restore(UserInfo{.diamond = 10});
    EXPECT_EQ(Player().Diamond, diamonds);
  }
}

TEST_F(Economy, EachGateOpensAtItsLevel) {
  Models().WinStreakModel.firstLevelToShow = Models().FrogEventDataModel.firstLevelToShow = 10;
  Models().LuckyWinChainConfigDataModel.firstLevelToShow = Models().RateUsModel.firstLevelToShow =
      10;
  Models().LeaderboardDataModel.firstLevelToShow = Models().ShuffleConfigModel.firstLevelToShow =
      10;
  Models().WinStreakX2ConfigModel.firstLevelToShow =
      Models().DecorTutorialConfigModel.firstLevelToShow = 10;
  // One below, at and one above the common threshold. Of these three levels the fortune path opens
  // at 11 alone and the decor tutorial at 10 alone.
  for (const int level : {9, 10, 11}) {
    Player().Level = level;
    for (const auto gate : {WinStreakEnable, IsFrogEventEnable, IsLuckyEnable, CanShowLeaderboard,
                            CanShowRate, CanShuffleVideo, CanX2WinStreakVideo}) {
      EXPECT_EQ(gate(), level >= 10) << level;
    }
    EXPECT_EQ(CanShowFortunePath(), level == 11);
    EXPECT_EQ(CanShowDecorTut(), level == 10);
  }

  Player().Coin = Models().WinStreakX2ConfigModel.maxCoin + 1;
  EXPECT_FALSE(CanX2WinStreakVideo());
  Models().LuckyWinChainConfigDataModel.luckyWinChainSteps.clear();
  EXPECT_FALSE(IsLuckyEnable());
  // One millisecond short of the cooldown, at a level that would otherwise open the gate.
  Player().LastShowRate = kNoon - Models().RateUsModel.durationInSecond * kMsPerSecond + 1;
  EXPECT_FALSE(CanShowRate());
}

TEST_F(Economy, AnAllowanceWaitsForItsCooldownAndReturnsWithTheLocalDay) {
  // The cooldown is 60 seconds and the limit 3 uses. 59,999 ms is too soon and 60,000 just enough,
  // unless all 3 are spent. Thirteen hours before noon is 23:00 the day before, so spent uses no
  // longer count. A last use in the future refuses even with none spent.
  const struct {
    std::int64_t sinceUse;
    int zoneHours, uses;
    bool allowed;
  } cases[] = {{59'999, 0, 1, false},         {60'000, 0, 1, true},  {60'000, 0, 3, false},
               {13 * kMsPerHour, 0, 3, true}, {60'000, 13, 3, true}, {-kMsPerDay, 0, 0, false}};
  for (auto [sinceUse, zoneHours, uses, allowed] : cases) {
    WallClock().SetUtcOffset(zoneHours * kMsPerHour);
    EXPECT_EQ(HasDailyAllowance(kNoon - sinceUse, uses, 60, 3), allowed) << sinceUse;
  }
}

TEST_F(Economy, ChestsOpenAtTheirLevels) {
  Models().CoinChestConfigDataModel = {.giftPeriod = 6,
                                       .firstGiftPeriod = 4,
                                       .firstChestCoin = 100,
                                       .firstChestLimitlessLifeDuration = 3600,
                                       .minimumGiftBoxCoin = 50};
  Models().ContentChestDataConfig.contentChestBlocks = {
      {.contentChestBlockSteps = {{.levelCount = 5},
                                  {.levelCount = 5, .themeId = 2, .tileList = {{7, 8}}}}},
      {.contentChestBlockSteps = {{.levelCount = 10, .themeId = 3}}}};
  // Coin chests come at 4 and then 6 levels apart, at 10 and 16. Journey chests come where the
  // level counts add up: 5, 5 + 5 = 10, 10 + 10 = 20.
  for (int level = 0; level <= 21; ++level) {
    Player().Level = level;
    EXPECT_EQ(GetRewardsInLevelChest().has_value(), level == 4 || level == 10 || level == 16);
    EXPECT_EQ(GetRewardInJourneyChest().has_value(), level == 5 || level == 10 || level == 20);
  }

  const auto tool = AnyOf(RewardInfo{GiftType::Undo, 1}, RewardInfo{GiftType::Shuffle, 1},
                          RewardInfo{GiftType::SuperUndo, 1});
  Player().Level = 4;
  EXPECT_THAT(GetRewardsInLevelChest(),
              Optional(ElementsAre(RewardInfo{GiftType::Coin, 100}, tool,
                                   RewardInfo{GiftType::InfinityLive, 3600})));
  Player().Level = 10;
  EXPECT_THAT(GetRewardsInLevelChest(),
              Optional(ElementsAre(RewardInfo{GiftType::Coin, 50}, tool)));
  EXPECT_EQ(GetRewardInJourneyChest(), (Rewards{{.themeId = 2}, {.tileId = 7}, {.tileId = 8}}));
  Player().Level = 5;
  // A step without theme or tiles still opens its chest, which is then empty; that differs from no
  // chest at all.
  EXPECT_THAT(GetRewardInJourneyChest(), Optional(IsEmpty()));
}

TEST_F(Economy, StreakRewardsRepeatWithTheLargestStep) {
  Models().WinStreakModel = FromJsonText<WinStreakModel>(R"({"streakRewards": {
      "5": [{"amount": 50, "giftType": 4}], "1": [{"amount": 10, "giftType": 4}],
      "3": [{"amount": 30, "giftType": 4}], "4": []}})");
  // Index 0 is step 1. The largest step is 5, so index 5 begins again at step 1. Step 2 is missing
  // and step 4 is empty, and both give no chest.
  const int coins[] = {10, 0, 30, 0, 50, 10, 0, 30, 0, 50};
  for (int index = 0; index < 10; ++index) {
    const Rewards chest = {{GiftType::Coin, coins[index]}};
    EXPECT_EQ(GetRewardWinstreak(index), coins[index] ? std::optional(chest) : std::nullopt)
        << index;
  }
  Models().WinStreakModel = {};
  EXPECT_FALSE(GetRewardWinstreak(0));
}

TEST_F(Economy, AGrantFollowsItsKindAndOptionsAndDoesNotSave) {
  Player().Coin = Player().Diamond = 0;
  // Type and amount rise together, so the amount tells which type went where: type 0 gives 10
  // undos, type 5 gives 15 diamonds. Types -1, 6 and 7 leave these balances alone.
  for (int type = -1; type <= 7; ++type) GrantReward({type, 10 + type}, {});
  EXPECT_EQ(std::tie(Player().Undo, Player().Shuffle, Player().InfinityLifeDuration,
                     Player().SuperUndo, Player().Coin, Player().Diamond),
            std::tuple(10, 11, 12, 13, 14, 15));
  EXPECT_THAT(analytics->properties, IsEmpty());

  // Five seconds into the 12 granted above, so 8 more extend the running span to 20 and its start
  // stays at noon.
  WallClock().Advance(5000);
  GrantReward({GiftType::InfinityLive, 8}, {});
  GrantReward({GiftType::Coin, 1}, {.countCollected = true});
  GrantReward({GiftType::Diamond, 2}, {.reportBalances = true});
  EXPECT_EQ(std::tie(Player().TimeStartInfinityLife, Player().InfinityLifeDuration),
            std::tuple(kNoon, 20));
  EXPECT_EQ(std::tie(Player().CollectedCoin, Player().CollectedDiamond), std::tuple(1, 0));
  EXPECT_THAT(analytics->properties, ElementsAre(testing::Pair("diamond", "17")));
  // A save would have raised the sequence.
  EXPECT_EQ(Player().Sequence, 0);
}

TEST_F(Economy, OnlyABundlesCoinsGrowDuringASale) {
  RecordedUi ui;
  Models().IAPSaleModel = {.SaleDurationAsHours = 24, .SalePromotion = 1.5f};
  const struct {
    std::int64_t sinceStart;
    InAppType kind;
    // Halves go to the even number: 125 * 1.5 = 187.5 gives 188, but 3 * 1.5 = 4.5 gives 4. The
    // sale is over after exactly 24 hours, and a start in the future does not count yet.
    int listed, granted;
  } cases[] = {{0, InAppType::Bundle, 125, 188},
               {0, InAppType::Bundle, 3, 4},
               {kMsPerDay - kMsPerMinute, InAppType::Bundle, 1000, 1500},
               {kMsPerDay, InAppType::Bundle, 1000, 1000},
               {-1, InAppType::Bundle, 1000, 1000},
               {0, InAppType::CoinPack, 1000, 1000},
               {0, InAppType::Bundle, INT32_MAX, INT32_MAX}};
  for (const auto& [sinceStart, kind, listed, granted] : cases) {
    Player().TimeStartSale = kNoon - sinceStart;
    Player().Coin = 0;
    Purchaser::ProcessResult({.coin = listed, .inAppType = kind});
    EXPECT_EQ(Player().Coin, granted);
    EXPECT_EQ(ui.coins, granted);
  }
}

TEST_F(Economy, AnOfferIsGrantedWholeAndSaved) {
  Player().Diamond = 0;
  Purchaser::ProcessResult(FromJsonText<InAppPurchaseInfo>(
      R"({"lotus": 50, "hint": 2, "undo": 3, "shuffle": 4, "life": 24})"));
  EXPECT_FALSE(Player().NoAdsPurchased);
  Purchaser::ProcessResult(*Purchaser::removeAdProduct());
  Launch();
  EXPECT_EQ(std::tie(Player().Diamond, Player().SuperUndo, Player().Undo, Player().Shuffle,
                     Player().InfinityLifeDuration),
            std::tuple(50, 2, 3, 4, 86'400));
  EXPECT_TRUE(Player().NoAdsPurchased);
}

TEST_F(Economy, RewardsFlyToTheOriginWhenTheyHaveNoTarget) {
  {
    RecordedUi ui;
    EXPECT_EQ(GetTargetPosition(GiftType::Diamond), ui.PositionOf(RewardTarget::DiamondIcon));
    EXPECT_EQ(GetTargetPosition(GiftType::Shuffle), ui.PositionOf(RewardTarget::TopBar));
    EXPECT_EQ(GetTargetPosition(7), Vec2{});
  }
  // The screen has gone with its block, so even a kind with a target falls back to the origin.
  EXPECT_EQ(GetTargetPosition(GiftType::Diamond), Vec2{});
}

TEST_F(StateTest, ABotsNameAlwaysComesWithTheSameCountry) {
  Models().ShortNameModel.names = {"Ada", "Bo", "Cleo"};
  std::set<std::string> seen;
  for (int draw = 0; draw < 60; ++draw) {
    const PlayerInfo bot = PlayerInfo::Random();
    EXPECT_THAT(PlayerInfo::flags(), testing::Contains(bot.country));
    seen.insert(bot.name + bot.country);
  }
  // Sixty draws all but surely bring up all three names; a name with two countries would make a
  // further entry.
  EXPECT_EQ(seen.size(), 3u);

  Models().ShortNameModel.names.clear();
  EXPECT_EQ(PlayerInfo::Random().name + PlayerInfo::Random().country, "Ch3mpionunknown");
}

}  // namespace
}  // namespace pellora
