/*
 * Checks how remote values turn into models. A fetch reads remote_config.json in the background
 * and applies it in a later frame, so tests write the file, fetch, step and then look at the
 * models and the player. Other tests hand a map of texts straight to the reader, which falls back
 * to the shipped models, and count the lines it logs. The last ones check the shipped models
 * themselves for values that would spoil the game.
 */
#include <filesystem>
#include <set>

#include "foundation/constants.h"
#include "state/config/config_reader.h"
#include "state/config/firebase_manager.h"
#include "state/prefs/remote_pref.h"
#include "state_test.h"

namespace pellora {
namespace {

using support::TimesLogged;

/// Each model's key, with the name of its fallback.
const TextMap kModelKeys = {
    {"coin_chest_config", "CoinChestConfigDataModel"},
    {"golden_tile_quest", "GoldenTileQuestConfigDataModel"},
    {"in_app_purchase", "NewInAppModels"},
    {"content_chest_data", "ContentChestConfigDataModel"},
    {"coin_economy_model", "CoinEconomyModel"},
    {"decor_tutorial_config_model", "DecorTutorialConfigModel"},
    {"full_random_levels", "FullRandomLevels"},
    {"second_full_random_levels", "SecondFullRandomLevels"},
    {"uniq_tile_adjuster_config_data_model2", "UniqTileAdjusterConfigDataModel"},
    {"monthly_quest", "MonthlyQuest"},
    {"building_config_model", "NewBuildingConfigModel"},
    {"play_on_model", "PlayOnModel"},
    {"adjust_model", "AdjustModel"},
    {"interstitial_model", "InterstitialModel"},
    {"timed_reward_model", "TimedRewardModel"},
    {"daily_quest_config_model", "DailyQuestConfigModel"},
    {"piggy_bank_data_model", "PiggyBankDataModel"},
    {"iap_sale_model", "IAPSaleModel"},
    {"push_notification", "PushNotificationModel"},
    {"lucky_win_model", "LuckyWinModel"},
    {"play_on_ads_model", "PlayOnAdsModel"},
    {"animation_time_model", "AnimationTimeModel"},
    {"refill_life_model", "RefillLifeModel"},
    {"win_streak_model", "WinStreakConfigData"},
    {"shuffle_config_model", "ShuffleConfigDataModel"},
    {"win_streak_x2_config", "WinStreakX2ConfigData"},
    {"shuffle_algo_model", "ShuffleAlgoModel"},
    {"rate_us_model", "RateUsModel"},
    {"frog_model", "FrogEventDataModel"},
    {"short_names", "ShortNames"},
    {"leader_board_model", "LeaderBoardModel"},
    {"btn_share_enabled", "ShareFBModel"},
    {"force_update_model", "ForceUpdateDataModel"},
    {"banner_model", "BannerDataModel"},
    {"week_score_reward_model", "WeekScoreRewardModel"}};

class RemoteConfig : public StateTest {
 protected:
  // The call only starts the fetch, and the four frames give it time to be applied. It can be
  // repeated within a test, and the file is then read again.
  void Fetch() {
    FirebaseManager::InitFirebase();
    Step(4);
  }
};

TEST_F(RemoteConfig, WithNoRemoteValuesTheScalarsHaveTheirDefaults) {
  Fetch();
  EXPECT_EQ(std::tie(Models().MaxLife, Models().TimePerLifeSeconds, Models().ExtraTileCount,
                     Models().TileVelocity, Models().GoldenTileQuestDurationAsDay,
                     Models().DiamondWinEarning),
            std::tuple(5, 1800, 6, 200.f, 3.f, 1));
  EXPECT_TRUE(Models().PaintTutorialEnable && Player().EnableSecondFullRandomLevels);
  // A missing file is a normal case and is not worth a warning.
  EXPECT_EQ(log::Count(log::Level::Warning) + log::Count(log::Level::Error), 0);
}

TEST_F(RemoteConfig, AFetchTakesEffectInALaterFrameAndIsKeptForTheNextLaunch) {
  // Values come in both forms: a number may be written as text, as the velocity is, and a model
  // may be an object or a text that holds JSON, as the short names are.
  folder.Write("remote_config.json",
               R"({"start_live": 7, "tile_velocity": "2.5", "EnableSecondFullRandomLevels": false,
      "coin_economy_model": {"coeffUndoPrice": 3}, "short_names": "{\"names\": [\"Zed\"]}"})");
  // Held across the fetch to show that new values replace the model as a whole. Code that keeps
  // such a reference goes on reading the old values, here unchanged to the last member.
  const CoinEconomyModel& held = Models().CoinEconomyModel;
  const std::string before = ToJsonText(held);
  FirebaseManager::InitFirebase();
  // The background work is done after this, but its result waits for a frame, so no value changes
  // in the middle of one.
  MainThread().WaitForBackground();
  EXPECT_EQ(Models().MaxLife, 5);

  Step(4);
  EXPECT_EQ(Models().MaxLife, 7);
  EXPECT_EQ(Models().TileVelocity, 2.5f);
  // The member has another name in JSON, coeffUndoPrice, than in the code.
  EXPECT_EQ(Models().CoinEconomyModel.UndoPrice, 3);
  // A member that the remote model leaves out has its default, not zero.
  EXPECT_EQ(Models().CoinEconomyModel.CoinUnlockDaily, 10);
  EXPECT_THAT(Models().ShortNameModel.names, testing::ElementsAre("Zed"));
  EXPECT_FALSE(Player().EnableSecondFullRandomLevels);
  EXPECT_EQ(ToJsonText(held), before);

  folder.Write("remote_config.json", "{broken");
  Launch();
  // Checked before the next fetch, so the 7 can only come from the values kept at the previous
  // launch.
  EXPECT_EQ(Player().Life, 7);
  Fetch();
  // A file that cannot be read leaves the kept values in force and is logged once.
  EXPECT_EQ(Models().MaxLife, 7);
  EXPECT_EQ(TimesLogged("not fetched"), 1);

  // Unlike a broken file, a missing one counts as a fetch without values, which drops the kept
  // ones and brings the default of 5 back.
  std::filesystem::remove(folder.PathOf("remote_config.json"));
  Fetch();
  EXPECT_EQ(Models().MaxLife, 5);
}

TEST_F(RemoteConfig, NoExtraKindsLeaveAPuzzleTheKindsOfItsDifficultyAlone) {
  // Zero has to be accepted here, though it is refused for durations and frequencies. With the
  // default of 6 extra kinds the counts below would not be those of the difficulty alone.
  folder.Write("remote_config.json", R"({"extra_tile_count": 0, "monthly_quest": {"dailyQuests":
      [{"levelModel": {"boardModels": [{"id": 1, "dif": 5}, {"id": 1, "dif": 10}]}}]}})");
  Fetch();
  // The list has a single quest while the tenth is asked for, so a date past its end must still
  // get a puzzle.
  const LevelProperty puzzle = Player().GetDailyQuest({2027, 3, 10});
  // Difficulty 5 stands for 4 kinds and difficulty 10 for 20.
  EXPECT_EQ(puzzle.boardProperties.at(0).uniqTileCount, 4);
  EXPECT_EQ(puzzle.boardProperties.at(1).uniqTileCount, 20);
}

TEST_F(RemoteConfig, OnlyTheFirstLaunchReportsEmptyBalances) {
  EXPECT_EQ(FirebaseManager::dependencyStatus(), DependencyStatus::Unavailable);
  for (const int launch : {1, 2}) {
    // Cleared in each round, as a balance left from the first launch would hide that the second
    // sends none.
    analytics->properties.clear();
    RemotePref::Instance().LaunchCount = launch;
    Fetch();
    EXPECT_EQ(analytics->properties["launchCount"], std::to_string(launch));
    // Looking up a property that was not sent yields an empty text, which is what the second
    // launch must give.
    EXPECT_EQ(analytics->properties["coin"], launch == 1 ? "0" : "");
  }
  // No file was written in this test, and the status is still available once a fetch has gone
  // through.
  EXPECT_EQ(FirebaseManager::dependencyStatus(), DependencyStatus::Available);
}

TEST_F(RemoteConfig, AnUnusableValueIsLoggedByKeyAndTheOthersStillLoad) {
  // Each row is well-formed but out of range, incomplete, of the wrong type or not JSON at all.
  // Some fail only on a closer look: 1e-9 hours is above zero but comes to 0.0036 ms, less than
  // the clock can count, and 0.999 seconds is less than one whole second. A bad entry deep in a
  // list is enough to refuse its model, as with the second gift step that has a target of 0. Rows
  // that switch a feature on do so because its other values matter only then.
  const std::pair<std::string, std::string> unusable[] = {
      {"time_per_life_seconds", "soon"},
      {"time_per_life_seconds", "0"},
      {"tile_velocity", "0"},
      {"golden_tile_quest_duration", "0"},
      {"paint_tutorial_enable", "3"},
      {"coin_economy_model", "{"},
      {"coin_economy_model", "null"},
      {"coin_economy_model", R"({"coeffUndoPrice": "free"})"},
      {"in_app_purchase", "[]"},
      {"content_chest_data",
       R"({"contentChestBlocks": [{"contentChestBlockSteps": [{"tileList": [0, 102]}]}]})"},
      {"content_chest_data",
       R"({"contentChestBlocks": [{"contentChestBlockSteps": [{"themeId": -7}]}]})"},
      {"coin_chest_config", R"({"giftPeriod": 0})"},
      {"golden_tile_quest", R"({"levelFrequency": 0})"},
      {"golden_tile_quest", R"({"levelFrequency": 1, "goldenTileQuestSteps": [{}, {}]})"},
      {"full_random_levels", R"([{"uniqTileBoardModels": [{"id": 1, "uniqTileCount": 3}]}])"},
      {"second_full_random_levels", "[]"},
      {"second_full_random_levels", R"([{"uniqTileBoardModels": []}])"},
      {"second_full_random_levels",
       R"([{"uniqTileBoardModels": [{"id": -9, "uniqTileCount": 3}]}])"},
      {"monthly_quest", R"({"dailyQuests": []})"},
      {"monthly_quest", R"({"dailyQuests": [{"levelModel": {"boardModels": [{"id": -9}]}}]})"},
      {"uniq_tile_adjuster_config_data_model2", R"({"uniqTileAdjusterSteps": [{}]})"},
      {"building_config_model", R"([{"item_details": [{"options": ["1", "red"]}]}])"},
      {"play_on_model", "{}"},
      {"timed_reward_model", R"({"noThankEnable": true})"},
      {"piggy_bank_data_model", R"({"enabled": true, "showAtLobbyIfItIsPurchasable": true})"},
      {"iap_sale_model", "{}"},
      {"iap_sale_model", R"({"SaleDurationAsHours": 2, "SaleStartsNHoursLater": -2.5})"},
      {"lucky_win_model", R"({"enabled": true, "durationInHours": 0})"},
      {"lucky_win_model", R"({"enabled": true, "durationInHours": 1, "luckyWinChainSteps": [{}]})"},
      {"win_streak_model", R"({"enabled": true, "durationInHours": 1, "streakRewards": {}})"},
      {"win_streak_model",
       R"({"enabled": true, "durationInHours": 1, "streakRewards": {"0": [], "-3": []}})"},
      {"frog_model", R"({"enabled": true, "durationInHour": 1, "length": 3, "rewards": [[]]})"},
      {"frog_model", R"({"enabled": true, "durationInHour": 0, "rewards": [[]], "costs": [0]})"},
      {"frog_model",
       R"({"enabled": true, "durationInHour": 1, "length": 20001, "rewards": [[]], "costs": [0]})"},
      {"week_score_reward_model", R"({"rewards": {"1": []}})"},
      {"diamond_win_earning", "-1"},
      {"coin_economy_model", R"({"coeffShufflePrice": -2147483648})"},
      {"in_app_purchase", R"({"pack": {"coin": -500}})"},
      {"coin_chest_config", R"({"giftPeriod": 5, "firstChestLimitlessLifeDuration": -1})"},
      {"golden_tile_quest",
       R"({"levelFrequency": 1, "goldenTileQuestSteps": [{"targetGoldenTileCount": 3,
           "gifts": [{"amount": 1}]}, {"targetGoldenTileCount": 0, "gifts": [{"amount": 1}]}]})"},
      {"golden_tile_quest",
       R"({"levelFrequency": 1, "goldenTileQuestSteps": [{"targetGoldenTileCount": 3,
           "gifts": [{"amount": -1}]}, {"targetGoldenTileCount": 3, "gifts": [{"amount": 1}]}]})"},
      {"piggy_bank_data_model",
       R"({"enabled": true, "piggyBankProgressPoints": [{}, {}, {"coinAmount": 0}]})"},
      {"piggy_bank_data_model", R"({"showOnLevelWonFrequency": 3})"},
      {"piggy_bank_data_model", R"({"eachLevelGainedCoin": -1})"},
      {"iap_sale_model",
       R"({"SaleDurationAsHours": 2, "SaleStartsNHoursLater": 1, "SalePromotion": -1})"},
      {"timed_reward_model", R"({"isWinEarningRewardedOn": true, "winEarningRewardedCoeff": 0})"},
      {"daily_quest_config_model",
       R"({"daily_quest_step_rewards": [{"count": 3, "rewards": [{"amount": -2147483648}]}]})"},
      {"refill_life_model", R"({"amount": -1})"},
      {"shuffle_config_model", R"({"videoRewardsAmount": -1})"},
      {"btn_share_enabled", R"({"coinPerShare": -1})"},
      {"decor_tutorial_config_model", R"({"freeDiamond": -1})"},
      {"building_config_model", R"([{"item_details": [{"lotus_per_upgrade": -1}]}])"},
      {"play_on_model", R"({"ExitHomeOnGoldenReward": true, "PlayOnMaxPrice": -1})"},
      {"win_streak_model",
       R"({"enabled": true, "durationInHours": 1, "streakRewards": {"2": [{"amount": -1}]}})"},
      {"week_score_reward_model",
       R"({"rewards": {"1": [], "2": [], "3": [], "10": [], "50": [{"amount": -1}]}})"},
      {"lucky_win_model",
       R"({"enabled": true, "durationInHours": 1, "luckyWinChainSteps": [{"inAppModel":
           {"shuffle": -1}, "uniqTileCountLevelModel": {"uniqTileBoardModels": [{"id": 1}]}}]})"},
      {"frog_model",
       R"({"enabled": true, "durationInHour": 1, "rewards": [[]], "costs": [0, -1]})"},
      {"frog_model", R"({"enabled": true, "durationInHour": 1, "rewards": [[]], "costs": [0],
           "endBonus": {"amount": -1}})"},
      {"uniq_tile_adjuster_config_data_model2",
       R"({"uniqTileAdjusterSteps": [{"untilLevel": 9, "afterNStartDecrease": 2},
           {"untilLevel": 10}]})"},
      {"iap_sale_model",
       R"({"SaleDurationAsHours": 1e-9, "SaleStartsNHoursLater": 0, "SalePromotion": 1})"},
      {"iap_sale_model", R"({"SaleDurationAsHours": 1e-9, "SaleStartsNHoursLater": 72})"},
      {"golden_tile_quest_duration", "1e-12"},
      {"play_on_model", R"({"LevelHideContinueInterval": 5, "MoreTimeInSeconds": -1000})"},
      {"play_on_model", R"({"LevelHideContinueInterval": 5, "MoreTimeInSeconds": 0})"},
      {"play_on_model", R"({"LevelHideContinueInterval": 5, "MoreTimeInSeconds": 0.4})"},
      {"play_on_model", R"({"LevelHideContinueInterval": 5, "MoreTimeInSeconds": 0.999})"},
  };
  // One bad value at a time goes in, so a failure points at its row.
  for (const auto& [key, value] : unusable) {
    // The count below must not include lines from the row before.
    log::Reset();
    // Reads into a separate result and leaves Models() alone, which therefore still holds the
    // defaults to compare with. The id is the healthy neighbour that has to get through.
    const Configuration read =
        ReadConfiguration({{key, value}, {"remote_config_id", "9"}}, Resources());
    // The quotes belong to the search: without them full_random_levels would also be found inside
    // second_full_random_levels.
    EXPECT_EQ(TimesLogged('"' + key + '"'), 1) << key << ": " << value;
    EXPECT_EQ(read.manager.RemoteConfigId, 9);
    EXPECT_EQ(read.manager.MaxLife, 5);
    // A refused model is replaced whole. For the rows of this very key it shows that no half-read
    // price is left behind.
    EXPECT_EQ(ToJsonText(read.manager.CoinEconomyModel), ToJsonText(Models().CoinEconomyModel));
    // An empty list of levels must not empty the player's second set, so its size is that of the
    // fallback.
    EXPECT_EQ(read.secondLevels.size(), Player().SecondFullRandomLevels.size());
  }
}

TEST_F(RemoteConfig, AFeatureIsSwitchedOffWithoutItsOtherValues) {
  // A duration is required of these features when they are on, but a value that only switches them
  // off must pass without one.
  const std::string off = R"({"enabled": false})";
  const RemoteConfigManager read =
      ReadConfiguration({{"win_streak_model", off}, {"frog_model", off}, {"lucky_win_model", off}},
                        Resources())
          .manager;
  // The shipped models have these features on, so a refused value would show up here as true.
  EXPECT_FALSE(read.WinStreakModel.enabled || read.FrogEventDataModel.enabled ||
               read.LuckyWinChainConfigDataModel.enabled);
}

TEST(Models, MissingMembersKeepTheirDefaultsAndTheHelpersReadWhatIsThere) {
  // Parsing an empty object stands for a model from which each member is missing.
  const auto adjust = FromJsonText<AdjustModel>("{}");
  EXPECT_EQ(std::tie(adjust.iapRatio, adjust.adRatio), std::tuple(0.75f, 0.95f));
  // An event without a token gives an empty optional, so callers have to test for it.
  EXPECT_EQ(adjust.GetEventToken("play_failed"), std::nullopt);
  EXPECT_EQ(FromJsonText<TimedRewardModel>("{}").rewardInterNoAdsAdd, 3);
  EXPECT_FALSE(FromJsonText<InterstitialModel>("{}").HasType(0));

  const auto bank = [](const char* points) {
    // Doubled braces are how the format writes a single one, so only the innermost pair is filled
    // in.
    const auto model = FromJsonText<PiggyBankDataModel>(
        fmt::format(R"({{"piggyBankProgressPoints": [{}]}})", points));
    return std::pair(model.GetMinCoin(), model.GetMaxCoin());
  };
  // Two points are too few for a range, and both ends are then 0.
  EXPECT_EQ(bank(R"({"coinAmount": 0}, {"coinAmount": 500})"), std::pair(0, 0));
  // The places in the list count and not the order members: sorted by those, the point with 0
  // coins would come last and the maximum would be 0.
  EXPECT_EQ(bank(R"({"order": 9, "coinAmount": 0}, {"order": 2, "coinAmount": 500},
                   {"order": 1, "coinAmount": 2000})"),
            std::pair(500, 2000));

  const auto modes = [](int playMode) {
    return FromJsonText<ShuffleAlgoModel>(fmt::format(R"({{"playMode": {}}})", playMode))
        .HasMode(ShuffleAlgoModel::MODE_DAILY_QUEST);
  };
  // The daily quest is in mode 3 but not in the larger 5, so the number is not a threshold.
  EXPECT_TRUE(modes(3));
  EXPECT_FALSE(modes(5));

  const auto streak =
      FromJsonText<WinStreakModel>(R"({"streakRewards": {"1": [], "3": [{}], "7": []}})");
  std::vector<int> steps;
  // The keys are texts in JSON but numbers here, and they come out in rising order. Steps without
  // a reward are kept as well.
  for (const auto& entry : streak.streakRewards) steps.push_back(entry.first);
  EXPECT_THAT(steps, testing::ElementsAre(1, 3, 7));
}

TEST_F(RemoteConfig, EveryShippedModelWouldPassAsARemoteValueOfItsKey) {
  TextMap shipped;
  TextMap broken;
  for (const auto& [key, name] : kModelKeys) {
    // A model file that is not there throws here and fails the test.
    shipped[key] = Resources().ReadText("models/" + name + ".json").value();
    // Not JSON, so whichever key is really read has to complain.
    broken[key] = "?";
  }
  ReadConfiguration(shipped, Resources());
  EXPECT_EQ(log::Count(log::Level::Warning), 0);
  ReadConfiguration(broken, Resources());
  // One warning for each of the 35 keys in the table. A misspelt key would be ignored and would
  // pass the first half unnoticed, but it would be missing from this count. A key added to the
  // table raises the number.
  EXPECT_EQ(log::Count(log::Level::Warning), 35);
}

TEST_F(RemoteConfig, ShippedFeaturesAreOnAndOpenOneAtATime) {
  const RemoteConfigManager& shipped = Models();
  // Collects the opening levels already taken, so the checks below depend on each other: a clash
  // is reported at the later of two features.
  std::set<int> levels;
  const auto opensAlone = [&](bool enabled, int level) {
    // The insertion fails when the level is already there, which is how two features opening
    // together are found.
    return enabled && level < 30 && levels.insert(level).second;
  };
  // The models share no type, only the two members read here.
  const auto gated = [&](const auto& model) {
    return opensAlone(model.enabled, model.firstLevelToShow);
  };
  EXPECT_TRUE(gated(shipped.DecorTutorialConfigModel));
  EXPECT_TRUE(gated(shipped.WinStreakModel));
  EXPECT_TRUE(gated(shipped.WinStreakX2ConfigModel));
  EXPECT_TRUE(gated(shipped.PiggyBankDataModel));
  EXPECT_TRUE(gated(shipped.LeaderboardDataModel));
  EXPECT_TRUE(gated(shipped.LuckyWinChainConfigDataModel));
  EXPECT_TRUE(gated(shipped.FrogEventDataModel));
  EXPECT_TRUE(gated(shipped.ShareFBModel));
  EXPECT_TRUE(gated(shipped.RateUsModel));
  EXPECT_TRUE(gated(shipped.ShuffleConfigModel));
  // Nothing is asked about a switch for these two, so they are passed as being on.
  EXPECT_TRUE(opensAlone(true, shipped.GoldenTileQuestConfig.firstLevelToShow));
  EXPECT_TRUE(opensAlone(true, shipped.DailyQuestConfigModel.firstLevelToShow));
  // Ads have to leave the first levels alone, hence a lower limit where the features above have an
  // upper one.
  EXPECT_GE(shipped.InterstitialModel.FirstInterLevel, 15);
  EXPECT_GE(shipped.TimedRewardModel.rewardInterLevel, 15);
  // A higher version would make the shipped build ask for an update of itself.
  EXPECT_LE(shipped.ForceUpdateModel.version, Config::VERSION);
}

TEST_F(RemoteConfig, ShippedRewardsCanAllBeWonAndSpent) {
  // Multisets keep duplicates, so a count of exactly 1 finds both a kind that no chest gives and
  // one given twice.
  std::multiset<int> kinds;
  std::multiset<int> themes;
  for (const auto& block : Models().ContentChestDataConfig.contentChestBlocks) {
    for (const auto& step : block.contentChestBlockSteps) {
      themes.insert(step.themeId);
      // The list is dereferenced without a test, so each shipped step must have one.
      kinds.insert(step.tileList->begin(), step.tileList->end());
    }
  }
  const auto& first =
      Models().ContentChestDataConfig.contentChestBlocks[0].contentChestBlockSteps[0];
  EXPECT_EQ(first.levelCount, 0) << "levels are dealt only from steps already passed";
  EXPECT_GE(first.tileList->size(), 15u);
  // Kinds run from 0 to 59 and themes from 0 to 9, and a new one needs a step that gives it.
  for (int kind = 0; kind < 60; ++kind) EXPECT_EQ(kinds.count(kind), 1u) << kind;
  for (int theme = 0; theme < 10; ++theme) EXPECT_EQ(themes.count(theme), 1u) << theme;

  for (const auto& [bucket, prizes] : Models().WeekScoreRewardModel.rewards) {
    // A prize carries its kind in two members, which must agree.
    for (const auto& prize : prizes) EXPECT_EQ(prize.type, prize.giftType) << bucket;
  }

  const auto& tutorial = Models().DecorTutorialConfigModel;
  const auto& items = Models().BuildingConfigModels.at(0).item_details;
  // By the time the tutorial opens, the wins must have paid for the item it points at: with 1
  // diamond a win and a first level of 8, the item may cost at most 8.
  EXPECT_GE(tutorial.firstLevelToShow * Models().DiamondWinEarning,
            items.at(tutorial.showHandAtItemIndex).lotus_per_upgrade);
}

}  // namespace
}  // namespace pellora
