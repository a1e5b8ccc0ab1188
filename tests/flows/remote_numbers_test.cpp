/*
 * Feeds odd remote numbers to the game and walks a player through the places that use them. A
 * table row names a key, a place in the shipped model and a walk; the fixture writes the number
 * into that model and keeps the text in `remote`, which the walk puts in force before it launches.
 * ExpectSound then checks the balances in play and on disk and relaunches from the save. The tests
 * at the end skip the table: they first require that their values are accepted, then check the
 * effect of each.
 */
#include <fmt/core.h>

#include <climits>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "flows/flow_test.h"
#include "foundation/constants.h"
#include "foundation/extensions/resource_extension.h"
#include "home/frog/frog_step_item.h"
#include "home/gui_manager.h"
#include "level_screen/level_gui.h"
#include "level_screen/rewards/chest_reward.h"
#include "local_server/local_link.h"
#include "state/config/config_reader.h"
#include "state/config/remote_config_manager.h"
#include "state/controller/game_controller.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"
#include "support/logged.h"

// Every remote number that feeds a balance, a count, a period, a clock or arithmetic, or names a
// picture, at -1 and at both limits of `int` (and some at fractions and floats beyond them), walked
// through what the player does with it. Whatever the number, no balance goes below 0, nothing
// overflows (which the sanitizer build would stop at), what is dealt or won has its pictures, and
// the save loads with all that was won. A number that would break this is refused by its key, and
// the shipped value is used. Odd values that break nothing are taken, and are shown in force where
// the game uses them.
namespace pellora {
namespace {

using Json = nlohmann::ordered_json;

/// Lives, currencies, boosters, the bank, the golden tiles and the infinity life.
std::vector<int> BalancesOf(const PlayerPref& player) {
  // The order is free but must be the same for every player, as ExpectSound compares two of these
  // lists entry by entry.
  return {player.Life,        player.Coin,           player.Diamond,
          player.Undo,        player.SuperUndo,      player.Shuffle,
          player.GoldReverse, player.CurrGoldenTile, player.InfinityLifeDuration};
}

// Declared ahead because RemoteNumber points to its member functions before the class can be
// defined.
class RemoteWalks;

// Filled by position in the tables, so the order of the fields matters. `over` comes last with a
// default, which lets most rows leave it out.
struct RemoteNumber {
  /// The key, and the shipped model that the number is written into; none for a scalar.
  const char* key;
  const char* shipped;
  /// Where in the model the number goes; "*" stands for every entry of a list.
  const char* at;
  /// What the player does with it.
  void (RemoteWalks::*walk)();
  /// Members put into the shipped model before the number, or none.
  const char* over = nullptr;
};

/// The built assets, read before the game runs.
const ResourceFolder& Assets() {
  // Read once, at the first call, and shared by all tests of the process.
  static const ResourceFolder assets;
  return assets;
}

/// A whole number as JSON writes one, and any other as a float.
Json NumberOf(double value) {
  // The bound of 1e18 keeps the cast within 64 bits. So -1 is written as an integer, while 1e-9
  // and also the whole number 1e30 stay floats.
  const bool whole = value == std::floor(value) && std::abs(value) < 1e18;
  return whole ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

/// Writes `value` at `at` under `node`, where a "*" stands for every entry of a list.
void WriteAt(Json& node, std::string_view at, const Json& value) {
  const std::size_t star = at.find("/*");
  if (star == std::string_view::npos) {
    // A path has to match the model exactly, since indexing with a JSON pointer creates a member
    // that is not there.
    node[Json::json_pointer(std::string(at))] = value;
    return;
  }
  Json& list = star == 0 ? node : node[Json::json_pointer(std::string(at.substr(0, star)))];
  for (Json& entry : list) WriteAt(entry, at.substr(star + 2), value);
}

/// The shipped model of `number` with the number in it, or the number alone.
std::string RemoteText(const RemoteNumber& number, double value) {
  if (!number.shipped) return NumberOf(value).dump();
  Json model =
      Json::parse(Assets().ReadText(fmt::format("models/{}.json", number.shipped)).value());
  // Patched before the number is written, so the number wins if both touch the same member. A
  // merge patch replaces the members it names and leaves the rest as shipped.
  if (number.over) model.merge_patch(Json::parse(number.over));
  WriteAt(model, number.at, NumberOf(value));
  return model.dump();
}

/// Whether the game takes the value, as its configuration would read it.
bool IsTaken(const RemoteNumber& number, double value) {
  // Tied to the wording of the log line: if that changes, the count never moves and every value
  // looks taken.
  const std::string refusal = fmt::format(R"(The remote value of "{}")", number.key);
  const int before = support::TimesLogged(refusal);
  // Run for its log alone; the configuration it returns is dropped, and the game reads its own at
  // launch.
  ReadConfiguration({{number.key, RemoteText(number, value)}}, Assets());
  return support::TimesLogged(refusal) == before;
}

/// What a player does with remote values, each from a launch with `remote` in force.
class RemoteWalks : public FlowTest {
 protected:
  static constexpr int kLevel = 14;
  static constexpr int kCoins = 300;
  // The rounds that SettleAtHome makes before it stops the test; a round is one tap or a wait of 1
  // s.
  static constexpr int kPatience = 60;
  /// Levels whose win opens the shipped level chest: its first, and a later one.
  static constexpr int kFirstChestLevel = 3;
  static constexpr int kLaterChestLevel = 13;
  /// A level whose win ends a step of the shipped journey, and so grants its theme.
  static constexpr int kJourneyStepLevel = 9;

  static RemoteConfigManager& Models() { return RemoteConfigManager::Instance(); }

  // The remote text is set before the launch, which is when it comes into force. `prepare` runs
  // after the common values, so a walk can override them, as those that need a player with no
  // coins do.
  void LaunchAt(int level, const Preparation& prepare = {}) {
    SetRemote(remote);
    LaunchToHome([=](PlayerPref& player) {
      player.Level = level;
      player.Coin = kCoins;
      player.Diamond = 0;
      player.HasShowDecorTut = true;
      if (prepare) prepare(player);
    });
    Wait(1);
  }

  // Used after each attempt to buy. The remote price decides whether the purchase goes through or
  // the shop opens, and the walk must be able to go on in both cases.
  void CloseShopIfOpen() {
    Wait(0.5);
    if (Shown("DialogIAP")) Tap("DialogIAP/BtnClose");
  }

  /// Goes through a won level's dialogs, claiming every chest, and home.
  void WatchTheWinToHome() {
    for (;;) {
      Until([this] { return Shown("btnHome") || Shown("btnClaim") || Shown("btnUnRate"); });
      Wait(1.3);
      // Asked first and with Reachable, because the home button may be shown beneath the rating
      // dialog. Then the home button ends the loop, and anything else is a chest to claim.
      if (Reachable("btnUnRate")) {
        Tap("btnUnRate");
      } else if (Shown("btnHome")) {
        break;
      } else {
        Tap("btnClaim");
      }
    }
    Tap("btnHome");
    SettleAtHome();
  }

  /// Launches at a level from which the daily puzzles are open, and turns to their page.
  void OpenTheDailyPage(const Preparation& prepare = {}) {
    LaunchAt(8, prepare);
    Tap("TabDaily");
    UntilGone("HomePage");
  }

  /// Comes back home from another page with what `bring` puts in the home tallies.
  void ArriveHomeWith(const std::function<void(PlayerPref&)>& bring) {
    Tap("TabDaily");
    // The tallies are changed only once the home page is gone, so that the game meets them on
    // arrival, as it would after a level.
    UntilGone("HomePage");
    bring(Player());
    Tap("TabHome");
  }

  /// Launches at a level with the win streak one short of `step`, and wins it.
  void WinAtStreakStep(int step) {
    // The win itself makes the last step: for step 2 the streak is set to 1. Its start is set to
    // now, so that its period is still running.
    LaunchAt(kLevel, [step](PlayerPref& player) {
      player.CurrentWinStreak = step - 1;
      player.TimeStartWinStreak = AppUtils::GetCurrentMilliseconds();
    });
    // The controller holds a streak of its own besides the saved one, and the two must agree
    // before the level starts.
    GameController::Instance->CurrentWinStreak = step - 1;
    GUIManager::Instance->ShowGame();
    WinLevel();
  }

  /// Claims and closes whatever an arrival home presents.
  void SettleAtHome() {
    for (int second = 0; !IsAtHome(); ++second) {
      if (second == kPatience) Stop("the arrival home does not end");
      // One tap in a round, since a tap can change what is on screen and the next button must be
      // looked up afresh. Claiming is tried before closing, so no reward is passed over.
      bool tapped = false;
      for (const char* button : {"btnClaim", "btnClose", "BtnClose"}) {
        if (!tapped && Reachable(button)) {
          Tap(button);
          tapped = true;
        }
      }
      if (!tapped) Wait(1);
    }
  }

 public:
  // The walks

  void BuyBoosters() {
    // With no boosters left, each of the three buttons leads to a purchase at the remote price.
    LaunchAt(5, [](PlayerPref& player) { player.Undo = player.SuperUndo = player.Shuffle = 0; });
    Tap("HomePage/BtnPlay");
    UntilPlayable();
    // Two tiles in the holder give both undo buttons something to take back.
    TapLosingTiles(2);
    Tap("btnUndo");
    CloseShopIfOpen();
    Tap("btnSuperUndo");
    CloseShopIfOpen();
    Tap("btnShuffle");
    CloseShopIfOpen();
  }

  void WinALevel(int level) {
    LaunchAt(level);
    GUIManager::Instance->ShowGame();
    WinLevel();
    WatchTheWinToHome();
  }
  // The table holds pointers to methods without parameters, so each level in use gets a method of
  // its own.
  void WinTheFirstLevel() { WinALevel(0); }
  void WinTheFirstChest() { WinALevel(kFirstChestLevel); }
  void WinALaterChest() { WinALevel(kLaterChestLevel); }
  void WinALaterLevel() { WinALevel(kLevel); }

  /// Plays a level dealt from the journey's tile kinds, each of which shows a face.
  void PlayTheJourneysKinds() {
    LaunchAt(kLevel);
    GUIManager::Instance->ShowGame();
    // A set, so that each kind on the board is looked up once. A kind without a picture fails with
    // its number.
    std::set<int> kinds;
    for (const TileData* tile : UntilPlayable().TilesOnBoard()) kinds.insert(tile->type);
    for (const int kind : kinds) EXPECT_TRUE(ResourceExtension::GetTile(kind)) << kind;
    WinLevel();
    WatchTheWinToHome();
  }

  /// Wins a journey step, whose theme becomes the player's choice and must have its pictures.
  void WinAJourneyStep() {
    WinALevel(kJourneyStepLevel);
    // Read from the save, as this is the theme that the next launch would have to draw.
    const int theme = SavedPlayer().SelectedThemeId;
    EXPECT_TRUE(ResourceExtension::GetTheme(theme)) << theme;
    EXPECT_TRUE(ResourceExtension::GetThemeBlur(theme)) << theme;
  }

  void LoseAndPlayOn() {
    LaunchAt(kLevel);
    // Turned off after the launch, which would otherwise load the model again, so that playing on
    // asks for coins.
    Models().PlayOnAdsModel.enable = false;
    GUIManager::Instance->ShowGame();
    // The second loss asks for a price again after one has been paid.
    for (int loss = 0; loss < 2; ++loss) {
      LoseLevel();
      Tap("playOn");
      CloseShopIfOpen();
      // Still open after the shop is closed: the price could not be paid, and there is no game
      // left to lose again.
      if (Shown("DialogGameOver")) return;
    }
  }

  void RefillLives() {
    LaunchAt(kLevel, [](PlayerPref& player) { player.Life = 0; });
    Tap("btnHeart");
    Tap("BtnRefill");
    CloseShopIfOpen();
  }

  void ArriveWithGoldenTiles() {
    // The quest stands at step 0, the one whose target and gift the table changes, with 5 tiles
    // held and 3 brought: 8 in all against the remote target.
    LaunchAt(7, [](PlayerPref& player) {
      player.CurrGoldenTileQuestIndex = 0;
      player.CurrGoldenTile = 5;
    });
    ArriveHomeWith([](PlayerPref& player) { player.CollectedGoldenTile = 3; });
    SettleAtHome();
  }

  void OpenThePiggyBank() {
    LaunchAt(kLevel, [](PlayerPref& player) { player.GoldReverse = 1500; });
    // The arrival home may already have opened the bank by itself, and then its button is not to
    // be tapped.
    if (Shown("DialogGoldReserve")) return;
    Tap("BtnGoldReserve");
    Wait(0.5);
  }

  void BuyABundleInASale() {
    // No coins at first, so that the balance afterwards comes from the bundle alone, and a sale
    // that starts now, so that its factor applies.
    LaunchAt(kLevel, [](PlayerPref& player) {
      player.Coin = 0;
      player.TimeStartSale = AppUtils::GetCurrentMilliseconds();
    });
    Tap("btnCoin");
    Wait(0.5);
    ScrollTo("velkin.pellora.starterbundle/BtnBuy");
    Tap("velkin.pellora.starterbundle/BtnBuy");
    Until("DialogPurchaseConfirm");
    Wait(0.5);
    // The confirmation is closed by a tap beside it, and the walk waits until it has gone.
    TapOutside();
    UntilGone("DialogPurchaseConfirm");
  }

  void WinADailyPuzzle() {
    // With 2 puzzles done, this win is the third.
    OpenTheDailyPage([](PlayerPref& player) { player.CurrentDailyCompleted = 2; });
    Tap("DailyPage/btnPlay");
    WinLevel();
    Tap("DialogDailyComplete/btnHome");
    Until("DailyPage");
    // Leaves the page time to present what the win has earned before the player goes home.
    Wait(8);
    Tap("TabHome");
    SettleAtHome();
  }

  void UnlockAPastDay() {
    OpenTheDailyPage();
    Tap("Slot_3");
    Tap("btnPlayCoin");
    CloseShopIfOpen();
  }

  void ShareTheGame() {
    LaunchAt(31);
    Tap("BtnShare");
    Tap("ShareSheet/btnConfirm");
    Wait(3);
  }

  void WatchAnAdForShuffles() {
    // A player without coins or shuffles cannot pay, so the dialog's video is the way on.
    LaunchAt(kLevel, [](PlayerPref& player) {
      player.Coin = 0;
      player.Shuffle = 0;
    });
    GUIManager::Instance->ShowGame();
    UntilPlayable();
    Tap("btnShuffle");
    Tap("btnWatch");
    UntilGone("HouseAdCard");
    UntilPlayable();
  }

  void WatchAnAdForLives() {
    LaunchAt(kLevel, [](PlayerPref& player) { player.Life = 0; });
    Tap("btnHeart");
    Until("DialogMoreLives");
    Wait(0.5);
    Tap("BtnWatch");
    UntilGone("HouseAdCard");
    Wait(1);
  }

  void MultiplyTheWin() {
    LaunchAt(kLevel);
    GUIManager::Instance->ShowGame();
    WinLevel();
    Tap("btnX3");
    UntilGone("HouseAdCard");
    WatchTheWinToHome();
  }

  void WinAStreakStep() {
    // Step 2 is the one whose amounts the table changes.
    WinAtStreakStep(2);
    WatchTheWinToHome();
  }

  // Puts the player on a given step of an event that has just begun, with that many matches
  // played. The gift index equals the step, so no earlier gift is waiting to be given first.
  void OpenTheFrogLadder(int step, int attempts) {
    LaunchAt(31, [=](PlayerPref& player) {
      player.TimeStartFrogEvent = AppUtils::GetCurrentMilliseconds();
      player.CurrentFrogIndex = step;
      player.FrogEventPlayCount = attempts;
      player.CollectedFrogGiftIndex = step;
    });
    Tap("btnFrog");
    Wait(0.1);
  }

  void PayForAMatch() {
    // One match has been played already, so the next is priced from the remote costs. The shop
    // opens if 300 coins are not enough.
    OpenTheFrogLadder(0, 1);
    Tap("FrogEventPanel/btnPlay");
    CloseShopIfOpen();
    Wait(1);
  }

  void ClimbToTheEnd() {
    OpenTheFrogLadder(6, 3);
    // The win screen is called up directly; the match itself has no bearing on the step's gift or
    // the end bonus.
    GUIManager::Instance->ShowPvpWin();
    Tap("DialogOpenPvpChest/btnClaim");
    UntilGone("DialogOpenPvpChest");
    Wait(1);
  }

  void PaintAnItem() {
    // The diamonds are there to pay for the upgrade, whose remote price may be more or less than
    // 5.
    LaunchAt(1, [](PlayerPref& player) { player.Diamond = 5; });
    Tap("TabDecor");
    Wait(1);
    Tap("btnUpgrade_10_sofa");
    Tap("DialogPaint/btnColor2");
    Tap("DialogPaint/btnYes");
    Wait(3);
  }

  void WinALuckyStep() {
    LaunchAt(31, [](PlayerPref& player) { player.LuckyIndex = 0; });
    Tap("BtnLucky");
    UntilPlayable();
    WinLevel();
    Tap("LuckyWinGroup/claim");
    UntilPlayable();
    Tap("LuckyWinGroup/btnClose");
    Wait(1);
  }

  void ClaimTheWeeklyPrize() {
    LaunchAt(17);
    // The cast holds only while the socket service registered in these tests is the local link.
    auto& link = static_cast<local_server::LocalLink&>(Service<SocketLink>());
    // Plays the server's part: it announces the prize for rank 1, the rank whose amounts the table
    // changes. The reply to the claim is raised after the tap, because it answers that request.
    link.OnFrame.Raise(R"(42["week_reward",{"rank":1}])");
    Tap("BtnMail");
    Tap("DialogMail/btnClaim");
    link.OnFrame.Raise(R"(42["claim",{"status":0}])");
    SettleAtHome();
  }

  /// After a clock jump, so that the sale on record began a month ago: some time at home, and in
  /// the shop with its sale clock.
  void WaitThroughSales() {
    LaunchAt(kLevel, [](PlayerPref& player) {
      player.TimeStartSale = AppUtils::GetCurrentMilliseconds() - 30 * kMsPerDay;
    });
    // Sequence grows with the saves. Two waits of 10 s allow 20 of them, one a second, where a
    // sale period shorter than a frame could ask for a save in every frame.
    const int saves = Player().Sequence;
    Wait(10);
    Tap("btnCoin");
    Wait(10);
    EXPECT_LE(Player().Sequence - saves, 20) << "no period ends more often than once a second";
    Tap("DialogIAP/BtnClose");
  }

  /// Golden tiles gathered in the quest stay until it ends.
  void HoldGoldenTiles() {
    std::int64_t start = 0;
    // `start` is captured by reference and set during the launch, which has finished by the time
    // it is compared.
    LaunchAt(kLevel, [&start](PlayerPref& player) {
      player.CurrGoldenTileQuestIndex = 0;
      player.CurrGoldenTile = 4;
      player.TimeStartGoldenTileQuest = start = AppUtils::GetCurrentMilliseconds();
    });
    Wait(0.5);
    // A quest that ended at once would begin again with a later start and lose the 4 tiles.
    EXPECT_EQ(Player().TimeStartGoldenTileQuest, start);
    EXPECT_EQ(Player().CurrGoldenTile, 4);
  }

  /// Runs out of time on a timed level, and buys more.
  void RunOutOfTimeAndPlayOn() {
    LaunchAt(kLevel);
    Models().PlayOnAdsModel.enable = false;
    // Changed in the loaded player before the game is shown, as the level takes its clock from
    // here when it starts. With 3 s on it, the dialog is due well within the 10 s allowed.
    UniqTileCountLevelModel& level = Player().UniqTileCountLevelModels.at(kLevel);
    level.duration = 3;
    level.isTimer = true;
    GUIManager::Instance->ShowGame();
    UntilPlayable();
    Until("DialogGameOver", 10);
    Wait(0.7);
    Tap("playOn");
    CloseShopIfOpen();
    Wait(1);
    const std::string clock = TextOf("timeText");
    // Two to four digits of minutes: even 1e30 seconds have to end up as a clock of at most
    // 9999:59.
    EXPECT_THAT(clock, testing::MatchesRegex("[0-9]{2,4}:[0-5][0-9]"));
    EXPECT_NE(clock, "00:00") << "the time bought is on the clock";
  }

  // Does without LaunchAt, which would write over the coins, diamonds and level that a first run
  // is given by the remote values.
  void StartAFirstRun() {
    SetRemote(remote);
    LaunchToHome();
    Wait(1);
  }

  /// No balance is below 0, in play or on disk, and the save brings it all back.
  void ExpectSound() {
    // Taken before the relaunch, so that it holds what the walk left on disk and can be compared
    // with what the next launch loads.
    const PlayerPref saved = SavedPlayer();
    // The cast gives both entries of the list the same pointer type, which the loop needs to
    // deduce its range.
    for (const PlayerPref* player : {static_cast<const PlayerPref*>(&Player()), &saved}) {
      for (const int balance : BalancesOf(*player)) EXPECT_GE(balance, 0);
    }
    Relaunch();
    EXPECT_EQ(BalancesOf(Player()), BalancesOf(saved));
    EXPECT_EQ(Player().Level, saved.Level);
  }

  /// The content of remote_config.json.
  std::string remote = "{}";
};

class RemoteNumbersFlow : public RemoteWalks,
                          public testing::WithParamInterface<std::tuple<RemoteNumber, double>> {
 protected:
  // Only builds the remote text. The launch is left to the walk, which first decides on the player
  // it needs.
  void SetUp() override {
    const auto& [number, value] = GetParam();
    Json values = Json::object();
    // Parsed back, so that the model is nested as JSON under its key and not as a quoted string.
    values[number.key] = Json::parse(RemoteText(number, value));
    remote = values.dump();
  }
};

// Each row becomes three tests, at -1 and at the two limits of `int`. A row is worth something
// only if its walk gets to where the number is used; one that stops short passes without testing
// it.
const RemoteNumber kNumbers[] = {
    {"coin_economy_model", "CoinEconomyModel", "/coeffShufflePrice", &RemoteWalks::BuyBoosters},
    {"coin_economy_model", "CoinEconomyModel", "/coeffUndoPrice", &RemoteWalks::BuyBoosters},
    {"coin_economy_model", "CoinEconomyModel", "/coeffSuperUndoPrice", &RemoteWalks::BuyBoosters},
    {"coin_economy_model", "CoinEconomyModel", "/coeffWinEarnings", &RemoteWalks::WinALaterLevel},
    {"coin_economy_model", "CoinEconomyModel", "/coeffContinuePrice", &RemoteWalks::LoseAndPlayOn},
    {"coin_economy_model", "CoinEconomyModel", "/coeffRefillPrices", &RemoteWalks::RefillLives},
    {"coin_economy_model", "CoinEconomyModel", "/initialCoinCount", &RemoteWalks::StartAFirstRun},
    {"coin_economy_model", "CoinEconomyModel", "/DailyQuestWinCoinAmount",
     &RemoteWalks::WinADailyPuzzle},
    {"coin_economy_model", "CoinEconomyModel", "/DailyQuestWinLotusAmount",
     &RemoteWalks::WinADailyPuzzle},
    {"coin_economy_model", "CoinEconomyModel", "/CoinUnlockDaily", &RemoteWalks::UnlockAPastDay},
    {"diamond_win_earning", nullptr, "", &RemoteWalks::WinALaterLevel},
    {"start_live", nullptr, "", &RemoteWalks::StartAFirstRun},
    {"extra_tile_count", nullptr, "", &RemoteWalks::WinADailyPuzzle},
    {"coin_chest_config", "CoinChestConfigDataModel", "/firstGiftPeriod",
     &RemoteWalks::WinTheFirstLevel},
    {"coin_chest_config", "CoinChestConfigDataModel", "/firstChestCoin",
     &RemoteWalks::WinTheFirstChest},
    {"coin_chest_config", "CoinChestConfigDataModel", "/firstChestLimitlessLifeDuration",
     &RemoteWalks::WinTheFirstChest},
    {"coin_chest_config", "CoinChestConfigDataModel", "/minimumGiftBoxCoin",
     &RemoteWalks::WinALaterChest},
    {"coin_chest_config", "CoinChestConfigDataModel", "/giftPeriod", &RemoteWalks::WinALaterChest},
    {"play_on_model", "PlayOnModel", "/PlayOnStepPrice", &RemoteWalks::LoseAndPlayOn},
    {"play_on_model", "PlayOnModel", "/PlayOnMaxPrice", &RemoteWalks::LoseAndPlayOn},
    {"play_on_model", "PlayOnModel", "/StartLevelHideContinue", &RemoteWalks::WinALaterLevel},
    {"golden_tile_quest", "GoldenTileQuestConfigDataModel",
     "/goldenTileQuestSteps/0/targetGoldenTileCount", &RemoteWalks::ArriveWithGoldenTiles},
    {"golden_tile_quest", "GoldenTileQuestConfigDataModel",
     "/goldenTileQuestSteps/0/gifts/0/amount", &RemoteWalks::ArriveWithGoldenTiles},
    {"piggy_bank_data_model", "PiggyBankDataModel", "/piggyBankProgressPoints/2/coinAmount",
     &RemoteWalks::OpenThePiggyBank},
    {"piggy_bank_data_model", "PiggyBankDataModel", "/piggyBankProgressPoints/1/coinAmount",
     &RemoteWalks::OpenThePiggyBank},
    {"piggy_bank_data_model", "PiggyBankDataModel", "/eachLevelGainedCoin",
     &RemoteWalks::WinADailyPuzzle},
    {"decor_tutorial_config_model", "DecorTutorialConfigModel", "/freeDiamond",
     &RemoteWalks::StartAFirstRun},
    {"content_chest_data", "ContentChestConfigDataModel",
     "/contentChestBlocks/*/contentChestBlockSteps/*/levelCount", &RemoteWalks::WinALaterLevel},
    {"content_chest_data", "ContentChestConfigDataModel",
     "/contentChestBlocks/*/contentChestBlockSteps/*/tileList/*",
     &RemoteWalks::PlayTheJourneysKinds},
    {"content_chest_data", "ContentChestConfigDataModel",
     "/contentChestBlocks/*/contentChestBlockSteps/*/themeId", &RemoteWalks::WinAJourneyStep},
    {"in_app_purchase", "NewInAppModels", "/starter_bundle/coin", &RemoteWalks::BuyABundleInASale},
    {"in_app_purchase", "NewInAppModels", "/starter_bundle/lotus", &RemoteWalks::BuyABundleInASale},
    {"in_app_purchase", "NewInAppModels", "/starter_bundle/hint", &RemoteWalks::BuyABundleInASale},
    {"in_app_purchase", "NewInAppModels", "/starter_bundle/undo", &RemoteWalks::BuyABundleInASale},
    {"in_app_purchase", "NewInAppModels", "/starter_bundle/shuffle",
     &RemoteWalks::BuyABundleInASale},
    {"in_app_purchase", "NewInAppModels", "/starter_bundle/life", &RemoteWalks::BuyABundleInASale},
    {"iap_sale_model", "IAPSaleModel", "/SalePromotion", &RemoteWalks::BuyABundleInASale},
    {"daily_quest_config_model", "DailyQuestConfigModel",
     "/daily_quest_step_rewards/0/rewards/*/amount", &RemoteWalks::WinADailyPuzzle},
    {"daily_quest_config_model", "DailyQuestConfigModel", "/daily_quest_step_rewards/0/count",
     &RemoteWalks::WinADailyPuzzle},
    {"btn_share_enabled", "ShareFBModel", "/coinPerShare", &RemoteWalks::ShareTheGame},
    {"shuffle_config_model", "ShuffleConfigDataModel", "/videoRewardsAmount",
     &RemoteWalks::WatchAnAdForShuffles},
    {"refill_life_model", "RefillLifeModel", "/amount", &RemoteWalks::WatchAnAdForLives},
    {"timed_reward_model", "TimedRewardModel", "/winEarningRewardedCoeff",
     &RemoteWalks::MultiplyTheWin},
    {"win_streak_model", "WinStreakConfigData", "/streakRewards/2/*/amount",
     &RemoteWalks::WinAStreakStep},
    {"frog_model", "FrogEventDataModel", "/costs/*", &RemoteWalks::PayForAMatch},
    {"frog_model", "FrogEventDataModel", "/rewards/*/*/amount", &RemoteWalks::ClimbToTheEnd},
    {"frog_model", "FrogEventDataModel", "/endBonus/amount", &RemoteWalks::ClimbToTheEnd},
    {"building_config_model", "NewBuildingConfigModel", "/*/item_details/*/lotus_per_upgrade",
     &RemoteWalks::PaintAnItem},
    {"lucky_win_model", "LuckyWinModel", "/luckyWinChainSteps/*/giftList/*/amount",
     &RemoteWalks::WinALuckyStep},
    {"week_score_reward_model", "WeekScoreRewardModel", "/rewards/1/*/amount",
     &RemoteWalks::ClaimTheWeeklyPrize},
};

/// Periods and times that only a float holds.
const RemoteNumber kSaleLength{"iap_sale_model", "IAPSaleModel", "/SaleDurationAsHours",
                               &RemoteWalks::WaitThroughSales, R"({"SaleStartsNHoursLater": 0})"};
// A scalar, so it has no shipped model and no path, and the number is the whole value.
const RemoteNumber kQuestDays{"golden_tile_quest_duration", nullptr, "",
                              &RemoteWalks::HoldGoldenTiles};
const RemoteNumber kMoreTime{"play_on_model", "PlayOnModel", "/MoreTimeInSeconds",
                             &RemoteWalks::RunOutOfTimeAndPlayOn};

TEST_P(RemoteNumbersFlow, BreaksNothingWhereItIsUsed) {
  const auto& [number, value] = GetParam();
  // Taken or refused are both allowed here. The trace only tells which it was when a later check
  // fails.
  SCOPED_TRACE(IsTaken(number, value) ? "taken" : "refused");
  (this->*number.walk)();
  ExpectSound();
}

// Test names allow letters, digits and underscores, so all else becomes an underscore. The first
// row at -1 is coin_economy_model_coeffShufflePrice_MinusOne_0. The index keeps names apart that
// would otherwise be equal, such as More Time at 0.4 and at 0.999, both Fraction.
std::string NameOf(const testing::TestParamInfo<std::tuple<RemoteNumber, double>>& info) {
  const auto& [number, value] = info.param;
  std::string name = std::string(number.key) + number.at;
  for (char& letter : name) {
    if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
  }
  // The exact values are asked first, as INT_MIN and -1 would also pass for Negative.
  const char* const sign = value == INT_MIN   ? "Least"
                           : value == INT_MAX ? "Most"
                           : value == -1      ? "MinusOne"
                           : value == 0       ? "Zero"
                           : value < 0        ? "Negative"
                           : value < 1        ? "Fraction"
                                              : "Huge";
  return fmt::format("{}_{}_{}", name, sign, info.index);
}

INSTANTIATE_TEST_SUITE_P(Table, RemoteNumbersFlow,
                         testing::Combine(testing::ValuesIn(kNumbers),
                                          testing::Values(-1, INT_MIN, INT_MAX)),
                         NameOf);

/// A period shorter than a frame, More Time of less than a second, and more than any clock shows.
INSTANTIATE_TEST_SUITE_P(Odd, RemoteNumbersFlow,
                         testing::Values(std::tuple(kSaleLength, 1e-9),
                                         std::tuple(kQuestDays, 1e-12),
                                         std::tuple(kMoreTime, -1000.0), std::tuple(kMoreTime, 0.0),
                                         std::tuple(kMoreTime, 0.4), std::tuple(kMoreTime, 0.999),
                                         std::tuple(kMoreTime, 1e30)),
                         NameOf);

/// Odd values that break nothing are taken, and each is in force where the game uses it.
class OddRemoteValuesFlow : public RemoteWalks {
 protected:
  /// Puts `values` in force from the next launch, after checking that none is refused.
  void Use(std::string values) {
    remote = std::move(values);
    // Without a key in the text, a refusal of any value in `values` counts.
    const int before = support::TimesLogged("The remote value of");
    ReadConfiguration(ParseTextMap(remote), Assets());
    EXPECT_EQ(support::TimesLogged("The remote value of"), before) << remote;
  }

  /// The shipped model of `key` with `value` at each place that `at` names.
  static Json Shipped(const char* key, const char* shipped, const char* at, int value) {
    // Returned as JSON and not as text, so that a test can add further keys before it calls Use.
    Json values = Json::object();
    // No walk is needed, as RemoteText reads the key's model, path and patch but never the walk.
    values[key] = Json::parse(RemoteText({key, shipped, at, nullptr}, value));
    return values;
  }

  /// Today's puzzle, alone in the month, on a small layout of that difficulty.
  static std::string TodaysPuzzleOf(int difficulty) {
    // Gives one member without the braces around it, so callers add them and may append further
    // keys. The doubled braces are how fmt writes single ones. The date must be the day on which
    // the game runs.
    return fmt::format(R"("monthly_quest": {{"dailyQuests": [{{"day": 10, "month": 3, "year": 2027,
        "levelModel": {{"boardModels": [{{"id": 34, "dif": {}}}]}}}}]}})",
                       difficulty);
  }

  int KindsOnShow() {
    // Looks at the first board, the only one that the puzzle of TodaysPuzzleOf has.
    return LevelGui::Instance->levelProperty.boardProperties.at(0).uniqTileCount;
  }

  void EnterTodaysPuzzle() {
    OpenTheDailyPage();
    Tap("DailyPage/btnPlay");
    UntilPlayable();
  }
};

TEST_F(OddRemoteValuesFlow, NoStartingLivesLeaveAFirstRunWithoutALife) {
  Use(R"({"start_live": 0})");
  StartAFirstRun();
  EXPECT_EQ(Player().Life, 0);
  Tap("HomePage/BtnPlay");
  Until("DialogMoreLives");
  Tap("DialogMoreLives/btnClose");
  ExpectSound();
}

TEST_F(OddRemoteValuesFlow, APuzzleDealsNoExtraKinds) {
  Use("{" + TodaysPuzzleOf(5) + R"(, "extra_tile_count": 0})");
  EnterTodaysPuzzle();
  // Difficulty 5 brings 4 kinds by itself; the shipped extra would make it 4 + 6 = 10.
  EXPECT_EQ(KindsOnShow(), 4) << "6 more with the shipped extra kinds";
  WinLevel();
  ExpectSound();
}

TEST_F(OddRemoteValuesFlow, APuzzleOfADifficultyBelow0DealsAsAtTheLeast) {
  Use("{" + TodaysPuzzleOf(-5) + "}");
  EnterTodaysPuzzle();
  // The difficulty is held at its least, which adds no kinds: 0 + 6 = 6. Counting on below 0 would
  // give fewer.
  EXPECT_EQ(KindsOnShow(), 6) << "the shipped extra kinds alone";
  WinLevel();
  ExpectSound();
}

TEST_F(OddRemoteValuesFlow, ABoardOfNoKindsIsDealtOneAndANegativeVelocityLandsAtOnce) {
  // The path starts with the level's place in the list, "/14", and the star covers all its boards.
  // The formatted text is a temporary, but it lives until Shipped has returned.
  Json values = Shipped("full_random_levels", "FullRandomLevels",
                        fmt::format("/{}/uniqTileBoardModels/*/uniqTileCount", kLevel).c_str(), 0);
  values["tile_velocity"] = -50;
  Use(values.dump());
  LaunchAt(kLevel);
  GUIManager::Instance->ShowGame();
  LevelController& puzzle = UntilPlayable();
  std::set<int> kinds;
  for (const TileData* tile : puzzle.TilesOnBoard()) kinds.insert(tile->type);
  EXPECT_EQ(kinds.size(), 1U);

  TapLosingTiles(1);
  // Much shorter than a flight at the shipped velocity, so the tile can be in the stack only if it
  // landed at once.
  Wait(0.05);
  ASSERT_FALSE(puzzle.CurrentBoard()->GetStack(0).empty());
  EXPECT_EQ(puzzle.CurrentBoard()->GetStack(0).front()->state, TileState::InStack)
      << "a flight at the shipped velocity takes some 0.3 s";
  WinLevel();
  WatchTheWinToHome();
  ExpectSound();
}

TEST_F(OddRemoteValuesFlow, WaitsOfOverAMinuteAreWaited) {
  Json values =
      Shipped("animation_time_model", "AnimationTimeModel", "/home_reward_animation_time", 70);
  values["shuffle_config_model"] = Json::parse(R"({"enabled": true, "firstLevelToShow": 1,
      "videoRewardsAmount": 1, "maxPerDay": 5, "delayShowBtnClosePopup": 75})");
  Use(values.dump());
  LaunchAt(kLevel);
  ArriveHomeWith([](PlayerPref& player) { player.CollectedDiamond = 2; });
  Until("DialogReward");
  // Past one minute but short of the 70 s set above, so a wait cut down to a minute would show
  // here. The dialog then has 30 s more to go.
  Wait(65);
  EXPECT_TRUE(Shown("DialogReward"));
  UntilGone("DialogReward", 30);
  SettleAtHome();

  // With neither coins nor shuffles, the button opens the dialog with the video, whose close
  // button is held back for 75 s: absent after 70, there within the next 10.
  Player().Coin = Player().Shuffle = 0;
  GUIManager::Instance->ShowGame();
  UntilPlayable();
  Tap("btnShuffle");
  Wait(70);
  EXPECT_FALSE(Shown("DialogShuffleAds/btnClose"));
  Until("DialogShuffleAds/btnClose", 10);
  Tap("DialogShuffleAds/btnClose");
  ExpectSound();
}

TEST_F(OddRemoteValuesFlow, ALadderOf300StepsIsBuiltAndAMatchIsSoughtForOverAMinute) {
  // The lists are far shorter than the ladder, with two reward steps and one cost for 300 steps,
  // and the opponent's least time, 5, is above its greatest, 1. The game has to cope with both.
  Use(R"({"frog_model": {"enabled": true, "firstLevelToShow": 24, "durationInHour": 48,
      "length": 300, "minTimeMatching": 61, "maxTimeMatching": 62, "minAITime": 5,
      "maxAITime": 1, "rewards": [[], [{"type": 4, "amount": 30}]], "costs": [0]}})");
  OpenTheFrogLadder(0, 0);
  EXPECT_EQ(Find("FrogEventPanel").GetAllInChildren<FrogStepItem>().size(), 300U);
  Tap("FrogEventPanel/btnPlay");
  // One second short of the least search time of 61, so the search must still be on; it ends
  // within the 10 s that follow.
  Wait(60);
  EXPECT_TRUE(ShowsText("Searching for Opponent"));
  UntilGone("DialogMatchingPvp", 10);
  LoseLevel();
  Tap("giveUp");
  Tap("DialogQuitGame/BtnQuit");
  Until("FrogEventPanel");
  ExpectSound();
}

TEST_F(OddRemoteValuesFlow, AHugeSaleFactorFillsTheCoinsAndAnOffMultiplierIsNotOffered) {
  Use(R"({"iap_sale_model": {"SaleDurationAsHours": 2, "SaleStartsNHoursLater": -1,
          "SalePromotion": 1e30},
          "timed_reward_model": {"isWinEarningRewardedOn": false,
          "winEarningRewardedCoeff": -2147483648}})");
  BuyABundleInASale();
  // The walk begins with 0 coins, so the bundle multiplied by 1e30 is held at the limit of `int`
  // and does not wrap round.
  EXPECT_EQ(Player().Coin, INT_MAX);

  // Taken back from the limit, so that the win has room to add its coins.
  Player().Coin = kCoins;
  GUIManager::Instance->ShowGame();
  WinLevel();
  // The home button is awaited first; before it appears, a missing multiplier would prove nothing.
  Until("btnHome");
  EXPECT_FALSE(Shown("btnX3"));
  WatchTheWinToHome();
  ExpectSound();
}

TEST_F(OddRemoteValuesFlow, AnEmptySecondListIsNeverReachedWhileItIsOff) {
  Use(R"({"EnableSecondFullRandomLevels": false, "second_full_random_levels": []})");
  LaunchAt(kLevel);
  // A level three past the end of the loaded list, where the game has to find one by other means,
  // and not in the second list, which is empty.
  const int past = static_cast<int>(Player().UniqTileCountLevelModels.size()) + 3;
  Player().Level = past;
  GUIManager::Instance->ShowGame();
  WinLevel();
  WatchTheWinToHome();
  EXPECT_EQ(SavedPlayer().Level, past + 1);
  ExpectSound();
}

TEST_F(OddRemoteValuesFlow, TheAdjusterTakesTheFirstStepThatALevelReaches) {
  // Level 14 is past the first step, at -1, and within both others. The one up to 99 comes first
  // and is taken, although the one up to 50 is nearer; that one would lower nothing.
  Use(R"({"uniq_tile_adjuster_config_data_model2": {"uniqTileAdjusterSteps": [
      {"untilLevel": -1}, {"untilLevel": 99, "decreaseUniqTileBy": 2, "afterNStartDecrease": 1,
      "maxDecreaseStep": 1}, {"untilLevel": 50}]}})");
  LaunchAt(kLevel);
  // Replaces the whole level, so fields not named here have their defaults. The second board, with
  // 8 kinds, is the one checked below.
  Player().UniqTileCountLevelModels.at(kLevel) = {.uniqTileBoardModels = {{35, 3}, {420, 8}}};
  GUIManager::Instance->ShowGame();
  UntilPlayable();
  LevelGui::Instance->Restart();
  LevelGui::Instance->Restart();
  // Two restarts are enough to go past the first free one, and the single step allowed takes 2
  // off: 8 - 2 = 6.
  EXPECT_EQ(LevelGui::Instance->levelProperty.boardProperties.at(1).uniqTileCount, 6);
  WinLevel();
  WatchTheWinToHome();
  ExpectSound();
}

TEST_F(OddRemoteValuesFlow, AStreakStepOf0IsNeverReachedAndTheLargestIsPaid) {
  // A win makes the streak at least 1, so the empty list at 0 is not asked for. Step 4 is the
  // largest in the table, and the helper wins it from a streak of 3.
  Use(R"({"win_streak_model": {"enabled": true, "firstLevelToShow": 11, "durationInHours": 72,
      "streakRewards": {"0": [], "4": [{"amount": 9, "type": 5, "giftType": 5}]}}})");
  WinAtStreakStep(4);
  Until("DialogOpenChest/btnClaim");
  std::vector<std::pair<int, int>> chest;
  for (const ChestReward* item : Find("DialogOpenChest").GetAllInChildren<ChestReward>()) {
    chest.emplace_back(item->rewardInfo.type, item->rewardInfo.amount);
  }
  // The whole chest is compared, so a second item would fail as well as a wrong amount.
  EXPECT_EQ(chest, (std::vector<std::pair<int, int>>{{GiftType::Diamond, 9}}));
  WatchTheWinToHome();
  ExpectSound();
}

TEST_F(OddRemoteValuesFlow, NoMonthBarAndNoBuildingsLeaveTheirPagesEmpty) {
  // The daily model comes without its step rewards and the building list is empty. Both are
  // accepted as they are and do not bring the shipped ones back.
  Use(R"({"daily_quest_config_model": {"first_level_to_show": 8},
          "building_config_model": []})");
  WinADailyPuzzle();
  // The walk starts with 2 puzzles done, and the win still counts without a bar to show it on.
  EXPECT_EQ(SavedPlayer().CurrentDailyCompleted, 3);
  Tap("TabDecor");
  Wait(1);
  EXPECT_FALSE(Shown("btnUpgrade_10_sofa"));
  Tap("TabHome");
  SettleAtHome();
  ExpectSound();
}

}  // namespace
}  // namespace pellora
