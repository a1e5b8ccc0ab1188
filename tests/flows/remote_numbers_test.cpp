#include <fmt/core.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "flows/flow_test.h"
#include "home/gui_manager.h"
#include "state/config/config_reader.h"
#include "state/config/remote_config_manager.h"
#include "state/prefs/player_pref.h"
#include "support/logged.h"

// Every remote number that feeds a balance, a count or arithmetic, at -1 and at both limits of
// `int`, walked through what the player does with it. Whatever the number, no balance goes below
// 0, nothing overflows (which the sanitizer build would stop at), and the save loads with all that
// was won. A number that would break this is refused by its key, and the shipped value is used.
namespace pellora {
namespace {

using Json = nlohmann::ordered_json;

/// Lives, currencies, boosters, the bank, the golden tiles and the infinity life.
std::vector<int> BalancesOf(const PlayerPref& player) {
  return {player.Life,        player.Coin,           player.Diamond,
          player.Undo,        player.SuperUndo,      player.Shuffle,
          player.GoldReverse, player.CurrGoldenTile, player.InfinityLifeDuration};
}

class RemoteNumbersFlow;

struct Walk {
  const char* name;
  void (RemoteNumbersFlow::*play)();
};

struct RemoteNumber {
  /// The key, and the shipped model that the number is written into; none for a scalar.
  const char* key;
  const char* shipped;
  /// Where in the model the number goes.
  const char* at;
  Walk walk;
};

/// The built assets, read before the game runs.
const ResourceFolder& Assets() {
  static const ResourceFolder assets;
  return assets;
}

/// The shipped model of `number` with the number in it, or the number alone.
std::string RemoteText(const RemoteNumber& number, std::int64_t value) {
  if (!number.shipped) return std::to_string(value);
  Json model =
      Json::parse(Assets().ReadText(fmt::format("models/{}.json", number.shipped)).value());
  model[Json::json_pointer(number.at)] = value;
  return model.dump();
}

/// Whether the game takes the value, as its configuration would read it.
bool IsTaken(const RemoteNumber& number, std::int64_t value) {
  const std::string refusal = fmt::format(R"(The remote value of "{}")", number.key);
  const int before = support::TimesLogged(refusal);
  ReadConfiguration({{number.key, RemoteText(number, value)}}, Assets());
  return support::TimesLogged(refusal) == before;
}

class RemoteNumbersFlow : public FlowTest,
                          public testing::WithParamInterface<std::tuple<RemoteNumber, int>> {
 protected:
  static constexpr int kLevel = 14;
  static constexpr int kCoins = 300;
  static constexpr int kPatience = 60;

  static RemoteConfigManager& Models() { return RemoteConfigManager::Instance(); }

  void LaunchAt(int level, const Preparation& prepare = {}) {
    const auto& [number, value] = GetParam();
    Json remote = Json::object();
    remote[number.key] = Json::parse(RemoteText(number, value));
    SetRemote(remote.dump());
    LaunchToHome([=](PlayerPref& player) {
      player.Level = level;
      player.Coin = kCoins;
      player.Diamond = 0;
      player.HasShowDecorTut = true;
      if (prepare) prepare(player);
    });
    Wait(1);
  }

  void CloseShopIfOpen() {
    Wait(0.5);
    if (Shown("DialogIAP")) Tap("DialogIAP/BtnClose");
  }

  /// Goes through a won level's dialogs, claiming every chest, and home.
  void WatchTheWinToHome() {
    for (;;) {
      Until([this] { return Shown("btnHome") || Shown("btnClaim"); });
      Wait(1.3);
      if (Shown("btnHome")) break;
      Tap("btnClaim");
    }
    Tap("btnHome");
    SettleAtHome();
  }

  /// Claims and closes whatever an arrival home presents.
  void SettleAtHome() {
    for (int second = 0; !IsAtHome(); ++second) {
      if (second == kPatience) Stop("the arrival home does not end");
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
    LaunchAt(5, [](PlayerPref& player) { player.Undo = player.SuperUndo = player.Shuffle = 0; });
    Tap("HomePage/BtnPlay");
    UntilPlayable();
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
  void WinTheFirstLevel() { WinALevel(0); }
  void WinALaterLevel() { WinALevel(kLevel); }

  void LoseAndPlayOn() {
    LaunchAt(kLevel);
    GUIManager::Instance->ShowGame();
    for (int loss = 0; loss < 2; ++loss) {
      LoseLevel();
      Tap("playOn");
      CloseShopIfOpen();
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
    LaunchAt(7, [](PlayerPref& player) {
      player.CurrGoldenTileQuestIndex = 0;
      player.CurrGoldenTile = 5;
    });
    Tap("TabDaily");
    UntilGone("HomePage");
    Player().CollectedGoldenTile = 3;
    Tap("TabHome");
    SettleAtHome();
  }

  void OpenThePiggyBank() {
    LaunchAt(kLevel, [](PlayerPref& player) { player.GoldReverse = 1500; });
    if (Shown("DialogGoldReserve")) return;
    Tap("BtnGoldReserve");
    Wait(0.5);
  }

  void BuyInTheShop() {
    LaunchAt(kLevel);
    Tap("btnCoin");
    Wait(0.5);
    GUIManager::Instance->ShowDialogIAP();
  }

  void StartAFirstRun() {
    const auto& [number, value] = GetParam();
    Json remote = Json::object();
    remote[number.key] = Json::parse(RemoteText(number, value));
    SetRemote(remote.dump());
    LaunchToHome();
    Wait(1);
  }
};

const Walk kBuyBoosters{"BuyBoosters", &RemoteNumbersFlow::BuyBoosters};
const Walk kWinTheFirstLevel{"WinTheFirstLevel", &RemoteNumbersFlow::WinTheFirstLevel};
const Walk kWinALaterLevel{"WinALaterLevel", &RemoteNumbersFlow::WinALaterLevel};
const Walk kLoseAndPlayOn{"LoseAndPlayOn", &RemoteNumbersFlow::LoseAndPlayOn};
const Walk kRefillLives{"RefillLives", &RemoteNumbersFlow::RefillLives};
const Walk kArriveWithGoldenTiles{"ArriveWithGoldenTiles",
                                  &RemoteNumbersFlow::ArriveWithGoldenTiles};
const Walk kOpenThePiggyBank{"OpenThePiggyBank", &RemoteNumbersFlow::OpenThePiggyBank};
const Walk kStartAFirstRun{"StartAFirstRun", &RemoteNumbersFlow::StartAFirstRun};

const RemoteNumber kNumbers[] = {
    {"coin_economy_model", "CoinEconomyModel", "/coeffShufflePrice", kBuyBoosters},
    {"coin_economy_model", "CoinEconomyModel", "/coeffUndoPrice", kBuyBoosters},
    {"coin_economy_model", "CoinEconomyModel", "/coeffSuperUndoPrice", kBuyBoosters},
    {"coin_economy_model", "CoinEconomyModel", "/coeffWinEarnings", kWinALaterLevel},
    {"coin_economy_model", "CoinEconomyModel", "/coeffContinuePrice", kLoseAndPlayOn},
    {"coin_economy_model", "CoinEconomyModel", "/coeffRefillPrices", kRefillLives},
    {"coin_economy_model", "CoinEconomyModel", "/initialCoinCount", kStartAFirstRun},
    {"diamond_win_earning", nullptr, "", kWinALaterLevel},
    {"start_live", nullptr, "", kStartAFirstRun},
    {"extra_tile_count", nullptr, "", kWinALaterLevel},
    {"coin_chest_config", "CoinChestConfigDataModel", "/firstGiftPeriod", kWinTheFirstLevel},
    {"coin_chest_config", "CoinChestConfigDataModel", "/firstChestCoin", kWinTheFirstLevel},
    {"coin_chest_config", "CoinChestConfigDataModel", "/firstChestLimitlessLifeDuration",
     kWinTheFirstLevel},
    {"play_on_model", "PlayOnModel", "/PlayOnStepPrice", kLoseAndPlayOn},
    {"play_on_model", "PlayOnModel", "/PlayOnMaxPrice", kLoseAndPlayOn},
    {"play_on_model", "PlayOnModel", "/StartLevelHideContinue", kWinALaterLevel},
    {"golden_tile_quest", "GoldenTileQuestConfigDataModel",
     "/goldenTileQuestSteps/0/targetGoldenTileCount", kArriveWithGoldenTiles},
    {"golden_tile_quest", "GoldenTileQuestConfigDataModel",
     "/goldenTileQuestSteps/0/gifts/0/amount", kArriveWithGoldenTiles},
    {"piggy_bank_data_model", "PiggyBankDataModel", "/piggyBankProgressPoints/2/coinAmount",
     kOpenThePiggyBank},
    {"piggy_bank_data_model", "PiggyBankDataModel", "/piggyBankProgressPoints/1/coinAmount",
     kOpenThePiggyBank},
    {"refill_life_model", "RefillLifeModel", "/amount", kRefillLives},
    {"decor_tutorial_config_model", "DecorTutorialConfigModel", "/freeDiamond", kStartAFirstRun},
};

TEST_P(RemoteNumbersFlow, BreaksNothingWhereItIsUsed) {
  const auto& [number, value] = GetParam();
  const bool taken = IsTaken(number, value);
  (this->*number.walk.play)();

  const PlayerPref saved = SavedPlayer();
  for (const PlayerPref* player : {static_cast<const PlayerPref*>(&Player()), &saved}) {
    for (const int balance : BalancesOf(*player)) EXPECT_GE(balance, 0) << "taken: " << taken;
  }
  Relaunch();
  EXPECT_EQ(BalancesOf(Player()), BalancesOf(saved));
  EXPECT_EQ(Player().Level, saved.Level);
}

std::string NameOf(const testing::TestParamInfo<std::tuple<RemoteNumber, int>>& info) {
  const auto& [number, value] = info.param;
  std::string name = std::string(number.key) + number.at;
  for (char& letter : name) {
    if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
  }
  const char* const sign = value == INT_MIN ? "Least" : value == INT_MAX ? "Most" : "MinusOne";
  return fmt::format("{}_{}_{}", name, sign, info.index);
}

INSTANTIATE_TEST_SUITE_P(Table, RemoteNumbersFlow,
                         testing::Combine(testing::ValuesIn(kNumbers),
                                          testing::Values(-1, INT_MIN, INT_MAX)),
                         NameOf);

}  // namespace
}  // namespace pellora
