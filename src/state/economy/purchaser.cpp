/*
 * Turns a shop offer into player balances, moves the top bar along when there is a UI, and saves
 * once all is granted. `ProcessResult` does not call `Record`, so adding the purchase to the
 * history is a separate step for the caller.
 */
#include "state/economy/purchaser.h"

#include <cmath>

#include "foundation/constants.h"
#include "state/config/remote_config_manager.h"
#include "state/economy/app_utils.h"
#include "state/prefs/player_pref.h"
#include "state/ui_owner.h"

namespace pellora {

// Depends on the moment of the call. At a promotion of 1.5, 1000 coins become 1500, 5 become 8
// (from 7.5) and 3 become 4 (from 4.5).
int Purchaser::CoinsOf(const InAppPurchaseInfo& offer) {
  if (offer.inAppType != InAppType::Bundle || !AppUtils::IsInSaleTime()) return offer.coin;
  const float promotion = RemoteConfigManager::Instance().IAPSaleModel.SalePromotion;
  return SaturatingInt(
      std::nearbyint(static_cast<float>(offer.coin) * promotion));  // Halves to even.
}

void Purchaser::Record(const InAppPurchaseInfo& offer) {
  PlayerPref::Instance().IAPHistories.push_back({AppUtils::GetCurrentMilliseconds(), offer.id});
}

void Purchaser::ProcessResult(const InAppPurchaseInfo& value) {
  auto& player = PlayerPref::Instance();
  if (value.inAppType == InAppType::NoAds) player.NoAdsPurchased = true;

  // Worked out once, so the balance and the top bar get the same number even if the sale ends in
  // between.
  const int coins = CoinsOf(value);
  UiOwner* const ui = UiOwner::Find();
  player.AddCoin(coins);
  if (ui) ui->UpdateCoin(coins, 0);
  player.AddDiamond(value.diamond);
  if (ui) ui->UpdateDiamond(value.diamond);

  AddTo(player.SuperUndo, value.superUndo);
  AddTo(player.Undo, value.undo);
  AddTo(player.Shuffle, value.shuffle);
  if (value.life > 0) {
    // `life` is in hours and the reward in seconds: 2 becomes 7200.
    const int seconds = SaturatingProduct(value.life, kMsPerHour / kMsPerSecond);
    AppUtils::GrantReward({.type = GiftType::InfinityLive, .amount = seconds}, {});
  }
  player.Save();
}

const InAppPurchaseInfo* Purchaser::removeAdProduct() {
  const InAppPurchaseInfo* found = nullptr;
  for (const auto& [id, offer] : RemoteConfigManager::Instance().InAppPurchaseConfig) {
    if (offer.inAppType == InAppType::NoAds) found = &offer;
  }
  return found;
}

}  // namespace pellora
