/*
 * Fills the parts that shop rows share, and grants the offer when its button is tapped. The coin
 * grant is compared each frame with the one on show.
 */
#include "home/shop/base_iap_offer.h"

#include "home/gui_manager.h"
#include "home/shop/localize_pricing.h"
#include "state/economy/purchaser.h"

namespace pellora {

void BaseIAPOffer::Awake() {
  BtnBuy->onClick.Subscribe(*this, [this] { Choose(); });
}

void BaseIAPOffer::Update() {
  // The call is virtual, so a derived row redraws its own figures too.
  if (grantedCoins_ != Purchaser::CoinsOf(offer_)) SetInAppPurchaseInfo(offer_);
}

void BaseIAPOffer::SetInAppPurchaseInfo(const InAppPurchaseInfo& info) {
  offer_ = info;
  grantedCoins_ = Purchaser::CoinsOf(info);
  TxtPrice->Show(info);
  Sale->SetActive(IsRaised());
}

void BaseIAPOffer::Choose() {
  Purchaser::Record(offer_);
  Purchaser::ProcessResult(offer_);
  GUIManager::Instance->ShowPurchaseConfirm([] { GUIManager::Instance->HideDialogIAP(); });
}

}  // namespace pellora
