#pragma once

#include "engine/ui/text.h"
#include "home/shop/base_iap_offer.h"

namespace pellora {

/// A slim row of the shop: a pack of coins, or the end of ads. A sale raises neither.
class NormalOfferItem : public BaseIAPOffer {
 public:
  void SetInAppPurchaseInfo(const InAppPurchaseInfo& info) override;

 private:
  void Build() override;

  Handle<Text> TxtCoin;
  Handle<Object> IconRemoveAd;
  Handle<Object> IconCoin;
};

}  // namespace pellora
