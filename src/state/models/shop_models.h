#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/models/model.h"
#include "state/saturating.h"

namespace pellora::Velkin::Model {

/// What things pay and cost, in coins unless said otherwise.
struct CoinEconomyModel {
  int CoinWinEarning = 0;
  int ShufflePrice = 0;
  int UndoPrice = 0;
  int SuperUndoPrice = 0;
  int RefillPrice = 0;
  int ContinuePrice = 0;  ///< Of the first play-on in a level.
  int InitialCoinCount = 0;
  int DailyQuestWinCoinAmount = 0;
  int DailyQuestWinLotusAmount = 0;  ///< Diamonds.
  int CoinUnlockDaily = 10;

  void Members(JsonMembers& json);
};

enum class InAppType {
  Bundle,
  CoinPack,
  NoAds,
  PiggyBank,
  WeekendSale,
  OneResource,
  LuckyWinChain
};

/// One offer of the shop, the piggy bank or the lucky chain.
struct InAppPurchaseInfo {
  std::string id;
  std::string name;
  std::string price;  ///< Shown after "$".
  int coin = 0;
  int diamond = 0;
  int superUndo = 0;
  int undo = 0;
  int shuffle = 0;
  int life = 0;                 ///< Infinity life: hours in the shop, seconds in the lucky chain.
  bool isSpecialOffer = false;  ///< Not read.
  int order = 0;
  int coinSprite = 0;        ///< Which chest a bundle shows, from 1.
  int backgroundSprite = 0;  ///< A bundle's title plate, "shops/Background<n>".
  int productType = 0;       ///< Not read.
  InAppType inAppType = InAppType::Bundle;
  int freeTicketAsHours = 0;  ///< Not read.
  int freeTickets = 0;        ///< Not read.

  void Members(JsonMembers& json);
};

/// An offer that the player has bought.
struct IAPHistory {
  std::int64_t time = 0;
  std::string id;

  void Members(JsonMembers& json);
};

/// The recurring sale.
struct IAPSaleModel {
  float SaleDurationAsHours = 0;
  float SaleStartsNHoursLater = 0;  ///< The gap between two sales. Only whole hours count.
  float SalePromotion = 0;          ///< The factor on a bundle's coins.

  float DurationMilliseconds() const { return SaleDurationAsHours * 60 * 60 * 1000; }

  /// The whole hours of the gap.
  int GapHours() const { return SaturatingInt(SaleStartsNHoursLater); }

  void Members(JsonMembers& json);
};

struct PiggyBankProgressPoint {
  int order = 0;  ///< Not read.
  int coinAmount = 0;

  void Members(JsonMembers& json);
};

struct PiggyBankDataModel {
  std::vector<PiggyBankProgressPoint> piggyBankProgressPoints;
  int eachLevelGainedCoin = 0;  ///< Added by a won daily puzzle.
  bool enabled = false;
  int firstLevelToShow = 0;
  bool showAtSessionStartIfItIsPurchasable = false;
  bool showAtLobbyIfItIsPurchasable = false;
  int showAtLobbyFrequency = 0;
  InAppPurchaseInfo piggyBankInAppModel;
  int showOnLevelWonFrequency = 0;  ///< 0 for never.

  /// From how many coins the bank can be bought; 0 with fewer than three progress points.
  int GetMinCoin() const;

  /// How many coins the bank holds; 0 with fewer than three progress points.
  int GetMaxCoin() const;

  void Members(JsonMembers& json);
};

/// Belongs to no key.
struct GoldReverseModel {
  int firstLevelToShow = 0;
  int minGold = 0;
  int maxGold = 0;

  void Members(JsonMembers& json);
};

}  // namespace pellora::Velkin::Model
