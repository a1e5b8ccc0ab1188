/*
 * Maps the coin economy, the offers, the sale and the piggy bank to JSON, and reads the bank's two
 * limits out of its progress points. The limits are worked out from the list on each call, so they
 * follow the list whenever it changes.
 */
#include "state/models/shop_models.h"

#include "engine/core/json.h"

namespace pellora::Velkin::Model {

void CoinEconomyModel::Members(JsonMembers& json) {
  // The `coeff` keys fill fields that have no such prefix. Renaming a key to match its field would
  // cut it off from existing data.
  json("coeffWinEarnings", CoinWinEarning);
  json("coeffShufflePrice", ShufflePrice);
  json("coeffUndoPrice", UndoPrice);
  json("coeffSuperUndoPrice", SuperUndoPrice);
  json("coeffRefillPrices", RefillPrice);
  json("coeffContinuePrice", ContinuePrice);
  json("initialCoinCount", InitialCoinCount);
  json("DailyQuestWinCoinAmount", DailyQuestWinCoinAmount);
  json("DailyQuestWinLotusAmount", DailyQuestWinLotusAmount);
  json("CoinUnlockDaily", CoinUnlockDaily);
}

void InAppPurchaseInfo::Members(JsonMembers& json) {
  json("id", id);
  json("name", name);
  json("price", price);
  json("coin", coin);
  // Diamonds go by `lotus` in the format, and on the next line super undos go by `hint`.
  json("lotus", diamond);
  json("hint", superUndo);
  json("undo", undo);
  json("shuffle", shuffle);
  json("life", life);
  json("isSpecialOffer", isSpecialOffer);
  json("order", order);
  json("coinSprite", coinSprite);
  json("backgroundSprite", backgroundSprite);
  json("productType", productType);
  json("inAppType", inAppType);
  json("freeTicketAsHours", freeTicketAsHours);
  json("freeTickets", freeTickets);
}

void IAPHistory::Members(JsonMembers& json) {
  json("time", time);
  json("id", id);
}

void IAPSaleModel::Members(JsonMembers& json) {
  json("SaleDurationAsHours", SaleDurationAsHours);
  json("SaleStartsNHoursLater", SaleStartsNHoursLater);
  json("SalePromotion", SalePromotion);
}

void PiggyBankProgressPoint::Members(JsonMembers& json) {
  json("order", order);
  json("coinAmount", coinAmount);
}

void PiggyBankDataModel::Members(JsonMembers& json) {
  json("piggyBankProgressPoints", piggyBankProgressPoints);
  json("eachLevelGainedCoin", eachLevelGainedCoin);
  json("enabled", enabled);
  json("firstLevelToShow", firstLevelToShow);
  json("showAtSessionStartIfItIsPurchasable", showAtSessionStartIfItIsPurchasable);
  json("showAtLobbyIfItIsPurchasable", showAtLobbyIfItIsPurchasable);
  json("showAtLobbyFrequency", showAtLobbyFrequency);
  // The bank's offer is a nested object with the same keys as any other `InAppPurchaseInfo`.
  json("piggyBankInAppModel", piggyBankInAppModel);
  json("showOnLevelWonFrequency", showOnLevelWonFrequency);
}

void GoldReverseModel::Members(JsonMembers& json) {
  json("first_level_to_show", firstLevelToShow);
  json("min_gold", minGold);
  json("max_gold", maxGold);
}

// The limits are picked by position and not by `order`, so the list has to arrive sorted. Points
// of 0, 500 and 1000 coins give a minimum of 500 here and a maximum of 1000 below.
int PiggyBankDataModel::GetMinCoin() const {
  // Index 1 would need only two points, but asking for three makes both limits 0 together on a
  // short list.
  return piggyBankProgressPoints.size() < 3 ? 0 : piggyBankProgressPoints[1].coinAmount;
}

int PiggyBankDataModel::GetMaxCoin() const {
  return piggyBankProgressPoints.size() < 3 ? 0 : piggyBankProgressPoints[2].coinAmount;
}

}  // namespace pellora::Velkin::Model
