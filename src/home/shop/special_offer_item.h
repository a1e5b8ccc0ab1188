/*
 * Declares the shop row for bundles, which adds a chest, a crossed-out price line for sales and
 * counts of extras to the shared row. Filling it runs the base class first and then three private
 * steps.
 */
#pragma once

#include "engine/rig/rig.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "home/shop/base_iap_offer.h"

namespace pellora {

/// A large row of the shop: a bundle, with its chest and all that it holds.
class SpecialOfferItem : public BaseIAPOffer {
 public:
  void SetInAppPurchaseInfo(const InAppPurchaseInfo& info) override;

 private:
  void Build() override;

  void ShowLooks(const InAppPurchaseInfo& info);
  void ShowCoins(const InAppPurchaseInfo& info);
  void ShowExtras(const InAppPurchaseInfo& info);

  // GoNormal shows a single coin figure, GoSale the old and the raised one; they are never active
  // together.
  Handle<Object> GoNormal;
  Handle<Object> GoSale;
  Handle<Object> GoInfinityLife;
  Handle<Text> TxtSaleOriginal;
  Handle<Text> TxtSaleValue;
  Handle<Text> TxtCoinNormal;
  Handle<Text> TxtName;
  Handle<Text> TxtUndo;
  Handle<Text> TxtSuperUndo;
  Handle<Text> TxtShuffle;
  Handle<Text> TxtLife;
  Handle<Image> BestValue;
  Handle<Image> Line;
  Handle<Image> Main;
  // The background picture of the row, while TxtName holds the offer's name.
  Handle<Image> Title;
  Handle<Rig> skeleton;

  Handle<Text> txtDiamond_;
  Handle<VerticalLayout> contents_;
};

}  // namespace pellora
