/*
 * Turns an offer's data into the looks, coin line and extras of a large shop row. The base class
 * goes first, because IsRaised() and GrantedCoins() answer from what it stored. The row is filled
 * again whenever the coin grant changes, so each step sets both the shown and the hidden state of
 * its parts.
 */
#include "home/shop/special_offer_item.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace pellora {
namespace {

constexpr std::string_view kBestValueId = "velkin.pellora.starterbundle";

/// The chest's skin for each `coinSprite`, from 1.
constexpr const char* skeletonDataAssets[] = {"Chest1", "Chest2", "Chest3", "Chest4", "Chest5"};

/// Spreads the contents of a bundle that has no infinity life.
constexpr float kRoomyGap = 20;

}  // namespace

void SpecialOfferItem::SetInAppPurchaseInfo(const InAppPurchaseInfo& info) {
  BaseIAPOffer::SetInAppPurchaseInfo(info);
  ShowLooks(info);
  ShowCoins(info);
  ShowExtras(info);
}

/// An offer that names a picture which the game does not have gets one that it has.
void SpecialOfferItem::ShowLooks(const InAppPurchaseInfo& info) {
  const Sprite background = FindSprite(fmt::format("shops/Background{}", info.backgroundSprite));
  // Without a matching picture the present background stays, at first the one that Build gave.
  if (background) Title->sprite = background;
  TxtName->SetText(info.name);
  // Gives up the corner to the sale badge while the coins are raised.
  BestValue->SetActive(info.id == kBestValueId && !IsRaised());
  // Forces the number into the table's range: 0 becomes 1 and shows Chest1, 9 becomes 5 and shows
  // Chest5.
  const int look = std::clamp<int>(info.coinSprite, 1, std::size(skeletonDataAssets));
  skeleton->SetSkin(skeletonDataAssets[look - 1]);
  skeleton->Play("Full", {.loop = true});
}

void SpecialOfferItem::ShowCoins(const InAppPurchaseInfo& info) {
  GoNormal->SetActive(!IsRaised());
  GoSale->SetActive(IsRaised());
  TxtCoinNormal->SetText(std::to_string(GrantedCoins()));
  TxtSaleOriginal->SetText(std::to_string(info.coin));
  TxtSaleValue->SetText(std::to_string(GrantedCoins()));
}

void SpecialOfferItem::ShowExtras(const InAppPurchaseInfo& info) {
  // Hides the whole cell, icon included. The other three counts stay on show even at x0.
  txtDiamond_->object().Parent()->SetActive(info.diamond > 0);
  txtDiamond_->SetText(fmt::format("x{}", info.diamond));
  TxtUndo->SetText(fmt::format("x{}", info.undo));
  TxtSuperUndo->SetText(fmt::format("x{}", info.superUndo));
  TxtShuffle->SetText(fmt::format("x{}", info.shuffle));

  const bool hasLife = info.inAppType == InAppType::Bundle && info.life > 0;
  GoInfinityLife->SetActive(hasLife);
  TxtLife->SetText(fmt::format("{}h", info.life));
  // The top padding grows from the 8 set in Build to 20, and the lines move 20 apart.
  if (!hasLife) contents_->options.padding.top = contents_->options.spacing.y = kRoomyGap;
}

}  // namespace pellora
