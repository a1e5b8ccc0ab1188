/*
 * Lays out the panel on which lives are shown and sold, and keeps handles to the parts that
 * change. Nearly everything hangs from Body, so that OnEnable can move it as one when the panel is
 * shortened. Prices, amounts and the clock are filled in later by Refresh.
 */
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "level_screen/count_down_clock.h"
#include "level_screen/loss/dialog_more_lives.h"

namespace pellora {

void DialogMoreLives::Build() {
  BG = BuildFrame({.title = "More Lives?", .size = {600, 700}});
  Title = kit::TitleOf(*BG);
  Body = BG->AddChild("Body");

  kit::Halo(*Body, "halo", {0, 140}, 340);
  heart = kit::Picture(*Body, "heart", "loss/heart", {.at = {0, 140}}).object();
  // The number is a child of the heart, so it swells with it when Celebrate scales the heart.
  Life = kit::Title(
      *heart, "Life",
      {.at = {0, 8}, .size = {150, 130}, .fontSize = 104, .outline = palette::kWarn.lip});
  burst = Body->AddChild("burst", {.at = {0, 140}});
  // Stays off until Celebrate, so that opening the dialog does not set it off.
  burst->SetActive(false);
  burst->SetScale(2);
  kit::TripleBurst(*burst);

  Object& timer = kit::Picture(*Body, "timer", "ui/inset", {{0, -24}, {420, 68}}).object();
  Object& row = kit::Row(timer, "row", {.size = {390, 68}});
  kit::Picture(row, "icon", "icons/clock", {.size = {50, 50}});
  nextLife = kit::Body(row, "nextLife", {.text = "Next life in"}).object();
  // A box of its own keeps the row still while the digits change.
  Object& digits = row.AddChild("clock", {.size = {100, 50}});
  clock = digits.Add<CountDownClock>(
      kit::Caption(digits, "text", {.size = {100, 50}, .fontSize = 36, .align = Align::Left}));

  // Refill and play share this place and size, and Refresh shows just one of them at a time.
  constexpr Vec2 kMainAt{0, -132};
  constexpr Vec2 kMainSize{440, 112};
  BtnRefill = kit::Button(
      *Body, "BtnRefill",
      {.label = "Refill", .icon = "icons/coin", .amount = "", .at = kMainAt, .size = kMainSize});
  TxtCoinRefill = kit::AmountOf(BtnRefill);
  BtnPlay = kit::Button(*Body, "BtnPlay", {.label = "Play", .at = kMainAt, .size = kMainSize});

  // This is the lowest row, from -194 down to -294, below the main button's -76 to -188. Its
  // height of 100 equals kWatchRowHeight, the amount cut from the panel when no ad is on offer, so
  // change the two together.
  BtnWatch = kit::Button(*Body, "BtnWatch",
                         {.icon = "icons/video",
                          .amount = "",
                          .tone = Tone::Neutral,
                          .at = {0, -244},
                          .size = {440, 100}});
  TxtRefillLifeAmount = kit::AmountOf(BtnWatch);
  kit::Picture(*BtnWatch->object().Find("face"), "gift", "icons/heart", {.size = {52, 52}});

  chime_ = LoadSound("sounds/life_gained");
}

}  // namespace pellora
