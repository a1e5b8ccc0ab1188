/*
 * Builds the two kinds of shop row and the price button they share. Each Build only creates the
 * parts and fills the handles; texts, pictures and visibility that depend on the offer are set
 * afterwards by SetInAppPurchaseInfo, which therefore needs a built row. Both end with BuildPrice,
 * without which the base class would have no button to listen to and no price to write.
 */
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "home/shop/localize_pricing.h"
#include "home/shop/normal_offer_item.h"
#include "home/shop/special_offer_item.h"

namespace pellora {
namespace {

Object& AddCoinLine(Object& parent, std::string name) {
  Object& line = kit::Row(parent, std::move(name), {.size = {350, 58}});
  kit::Picture(line, "icon", "icons/coin", {.size = {52, 52}});
  return line;
}

Text& AddCoinFigure(Object& parent, std::string name, Color color, Color outline) {
  return kit::Title(parent, std::move(name), {.fontSize = 48, .color = color, .outline = outline});
}

/// An icon with a count at its foot. Returns the count.
Text& AddCount(Object& row, std::string name, std::string_view icon) {
  // The count sits directly inside the cell. ShowExtras relies on that: it hides a count with its
  // icon by switching off the count's parent.
  Object& cell = row.AddChild("item", {.size = {86, 76}});
  kit::Picture(cell, "icon", icon, {.at = {-6, 7}, .size = {60, 60}});
  return kit::Title(cell, std::move(name),
                    {.at = {12, -21}, .size = {66, 38}, .fontSize = 27, .outline = palette::kInk});
}

}  // namespace

void BaseIAPOffer::BuildPrice(Vec2 at) {
  BtnBuy = kit::Button(object(), "BtnBuy", {.amount = "", .at = at, .size = {200, 90}});
  // LocalizePricing writes to the text on its own object, so it is added to the button's amount,
  // which starts out empty.
  TxtPrice = kit::AmountOf(BtnBuy).object().Add<LocalizePricing>();
  Sale = kit::Picture(object(), "Sale", "shops/sale_badge",
                      {.at = {26, -26}, .anchor = anchor::kTopLeft});
}

void NormalOfferItem::Build() {
  Object& row = object();
  row.sizeDelta = {kWidth, 118};
  kit::Picture(row, "card", "shops/pack");
  // The heap and the sign for no ads share the left end of the card, for just one of them is
  // shown. This first heap is replaced when the row is filled.
  IconCoin = kit::Picture(row, "IconCoin", "shops/coins1", {.at = {-216, 8}}).object();
  IconRemoveAd = kit::Picture(row, "IconRemoveAd", "icons/no_ads", {.at = {-216, 4}}).object();
  TxtCoin = kit::Caption(row, "TxtCoin", {.at = {2, 4}, .size = {210, 70}, .fontSize = 52});
  BuildPrice({216, 1});
}

void SpecialOfferItem::Build() {
  Object& row = object();
  row.sizeDelta = {kWidth, 320};
  // Title is the row's background picture and not a text; ShowLooks may change its sprite.
  Title = kit::Picture(row, "Title", "shops/Background1");
  skeleton =
      row.AddChild("skeleton", {.at = {-200, 28}, .size = {190, 173}}).Add<Rig>("rigs/chest");
  kit::Sparkle(row.AddChild("sparkle", {.at = {-200, 60}}), {200, 140});

  Main = kit::Picture(row, "Main", "ui/card", {.at = {118, 44}, .size = {396, 204}});
  // Kept in a handle because ShowExtras changes the spacing when a bundle has no infinity life.
  contents_ = Main->object().Add<VerticalLayout>(
      LayoutOptions{.padding = {.top = 8}, .verticalAlign = VerticalAlign::Top});

  // GoNormal and GoSale are two versions of the coin line, of which ShowCoins activates one.
  GoNormal = AddCoinLine(Main->object(), "GoNormal");
  TxtCoinNormal = AddCoinFigure(*GoNormal, "TxtCoinNormal", palette::kReward.light, palette::kInk);

  GoSale = AddCoinLine(Main->object(), "GoSale");
  TxtSaleOriginal = kit::Caption(*GoSale, "TxtSaleOriginal", {});
  // A child of the old figure, so that it goes with it. It names no picture: a white sprite,
  // stretched, coloured and tilted, serves as the stroke that crosses the figure out.
  Line = kit::Picture(TxtSaleOriginal->object(), "Line", "", {{}, {8, 4}, anchor::kAcross});
  Line->sprite = WhiteSprite();
  Line->fit = Image::Fit::Stretch;
  Line->color = palette::kWarn.main;
  Line->object().rotation = 10;
  TxtSaleValue = AddCoinFigure(*GoSale, "TxtSaleValue", kWhite, palette::kWarn.main);

  // Four cells of 86 take 344 of the row's 372, which leaves 28 for the gaps.
  Object& items = kit::Row(Main->object(), "items", {.size = {372, 76}}, 4);
  txtDiamond_ = AddCount(items, "txtDiamond", "icons/diamond");
  TxtUndo = AddCount(items, "TxtUndo", "icons/undo");
  TxtSuperUndo = AddCount(items, "TxtSuperUndo", "icons/super_undo");
  TxtShuffle = AddCount(items, "TxtShuffle", "icons/shuffle");

  GoInfinityLife = kit::Row(Main->object(), "GoInfinityLife", {.size = {350, 48}}, 8);
  kit::Picture(*GoInfinityLife, "icon", "icons/heart_infinity", {.size = {46, 46}});
  TxtLife = kit::Caption(*GoInfinityLife, "TxtLife", {.color = palette::kWarn.main});
  kit::Caption(*GoInfinityLife, "caption", {.text = "of endless lives", .fontSize = 24});

  TxtName =
      kit::Title(row, "TxtName",
                 {.at = {-104, -106}, .size = {400, 60}, .fontSize = 42, .align = Align::Left});
  // The pivot lies just inside the badge's own top left corner, which puts that corner almost
  // exactly on the card's. The sale badge uses the same corner, but ShowLooks hides this one
  // during a raise.
  BestValue = kit::Picture(row, "BestValue", "shops/best_value",
                           {.anchor = anchor::kTopLeft, .pivot = {0.04f, 0.96f}});
  BuildPrice({216, -108});
}

}  // namespace pellora
