/*
 * Lays out the shop and fills the handles that the dialog's other methods use, so it has to run
 * before them. The scrolling list holds both the rows and the button for more, while the awning,
 * sign, banner and close button are added beside it and stay put. The two templates only say which
 * component a row gets; rows are made from them later, when offers are listed.
 */
#include "engine/ui/safe_area_fitter.h"
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "home/shop/dialog_iap.h"
#include "home/shop/normal_offer_item.h"
#include "home/shop/special_offer_item.h"
#include "level_screen/count_down_clock.h"

namespace pellora {

void DialogIAP::Build() {
  kit::Background(object(), "wall", "shops/wall");
  Object& front = object().AddChild("front", Stretched());
  front.Add<SafeAreaFitter>();

  // The rows slide in under the awning.
  list_ = front.AddChild("list", Stretched({.top = 170})).Add<ScrollView>();
  // Rows become children of this object, so the layout added next stacks them together with
  // BtnMore.
  ContentView = list_->Content();
  ContentView->Add<VerticalLayout>(
      LayoutOptions{.padding = {.top = 78, .bottom = 18}, .spacing = {0, 12}, .fitHeight = true});
  SpecialOfferTemplate = [](Object& row) { row.Add<SpecialOfferItem>(); };
  NormalOfferTemplate = [](Object& row) { row.Add<NormalOfferItem>(); };
  BtnMore = kit::Button(*ContentView, "BtnMore",
                        {.label = "More Offers", .tone = Tone::Reward, .size = {340, 90}});

  // Added after the list, so that rows scrolled upwards pass beneath it.
  kit::Frieze(front, "awning", "shops/awning", 222);

  // The sign and the sale banner share one place, which works because ShowSaleClock shows one and
  // hides the other.
  const Placement signPlace{.at = {0, -170}, .anchor = anchor::kTop};
  Title = kit::Picture(front, "Title", "shops/sign", signPlace).object();
  kit::Title(
      *Title, "text",
      {.text = "Shop", .at = {0, 4}, .size = {190, 80}, .fontSize = 60, .outline = palette::kInk});

  Object& banner = kit::Picture(front, "countDownClock", "shops/sale_banner", signPlace).object();
  kit::Title(banner, "caption",
             {.text = "SALE!",
              .at = {-118, 6},
              .size = {190, 80},
              .fontSize = 60,
              .color = palette::kReward.light});
  kit::Picture(banner, "icon", "icons/clock", {.at = {22, 7}, .size = {54, 54}});
  // The clock is handed its caption directly. Left to search, it would take the first text under
  // the banner, which is "SALE!".
  countDownClock = banner.Add<CountDownClock>(kit::Caption(
      banner, "clock",
      {.at = {128, 6}, .size = {146, 50}, .fontSize = 36, .color = kWhite, .align = Align::Left}));
  kit::Sparkle(banner.AddChild("sparkle"), {480, 90});

  // Where the top bar has its settings button, which it hides for the shop.
  BtnClose = kit::RoundButton(front, "BtnClose",
                              {.icon = "icons/close",
                               .tone = Tone::Warn,
                               .at = {302, -58},
                               .size = 80,
                               .anchor = anchor::kTop});
}

}  // namespace pellora
