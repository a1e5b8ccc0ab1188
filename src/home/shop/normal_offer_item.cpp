/*
 * Fills a slim shop row with either a heap of coins and its amount, or the sign for no ads.
 */
#include "home/shop/normal_offer_item.h"

#include <algorithm>
#include <iterator>

#include "engine/text/localization.h"

namespace pellora {
namespace {

/// From each of these amounts on, a pack shows the next larger heap.
constexpr int kHeapSteps[] = {500, 1500, 3000, 7500};

// The number of steps at or below the amount picks the picture: 499 gives coins1, 500 gives
// coins2, and 7500 or more gives coins5.
Sprite HeapOf(int coins) {
  const auto larger =
      std::upper_bound(std::begin(kHeapSteps), std::end(kHeapSteps), coins) - kHeapSteps;
  return LoadSprite("shops/coins" + std::to_string(larger + 1));
}

}  // namespace

void NormalOfferItem::SetInAppPurchaseInfo(const InAppPurchaseInfo& info) {
  // Must come first, as GrantedCoins() reads what it stores.
  BaseIAPOffer::SetInAppPurchaseInfo(info);
  const bool noAds = info.inAppType == InAppType::NoAds;
  IconRemoveAd->SetActive(noAds);
  IconCoin->SetActive(!noAds);
  IconCoin->Get<Image>()->sprite = HeapOf(GrantedCoins());
  TxtCoin->SetText(noAds ? Localize("No Ads") : std::to_string(GrantedCoins()));
}

}  // namespace pellora
