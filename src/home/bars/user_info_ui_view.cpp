/*
 * Lays out the top bar: three tappable counters and the settings button. Each counter is built the
 * same way and its parts are then handed to the fields that the bar's logic uses. Coins and
 * diamonds get a label that follows the balance, while the lives counter gets a clock.
 */
#include "foundation/kit/kit.h"
#include "home/bars/balance_label.h"
#include "home/bars/user_info_ui.h"
#include "level_screen/count_down_clock.h"

namespace pellora {
namespace {

struct CounterParts {
  Button& button;
  Image& icon;
  Text& text;
  Image& plus;
};

/// A balance that can be tapped for more.
CounterParts AddCounter(Object& row, std::string name, std::string_view icon, float x,
                        float width) {
  Text& text = kit::Counter(row, std::move(name), icon, {.at = {x, 0}, .size = {width, 54}});
  Object& pill = *text.object().Parent();
  // Relies on kit::Counter giving the pill a child of this name, and on the text sitting directly
  // in the pill.
  Object& picture = *pill.Find("icon");
  picture.SetSize({74, 74});
  Image& plus = kit::Picture(pill, "plus", "home/plus",
                             {.at = {38, -20}, .size = {32, 32}, .anchor = anchor::kLeft});
  return {kit::MakeButton(pill), *picture.Get<Image>(), text, plus};
}

}  // namespace

void UserInfoUI::Build() {
  Object& bar = object();
  bar.Place({{0, -56}, {720, 112}, anchor::kTop});

  const CounterParts lives = AddCounter(bar, "btnHeart", "icons/heart", -238, 164);
  btnHeart = lives.button;
  imgHeart = lives.icon;
  imgHeartPlus = lives.plus;
  icLife = imgHeart->object();
  // Kept from the freshly built icon, before UpdateLifeState can swap it for the infinity heart.
  heart = imgHeart->sprite;
  infinity = LoadSprite("icons/heart_infinity");
  txtLife =
      kit::Title(*icLife, "txtLife",
                 {.at = {0, 3}, .size = {56, 48}, .fontSize = 34, .outline = palette::kWarn.lip});
  // The counter's own text goes to the clock; the number of lives is written on the heart instead.
  clock = lives.text.object().Add<CountDownClock>();

  const CounterParts coins = AddCounter(bar, "btnCoin", "icons/coin", -34, 172);
  btnCoin = coins.button;
  icCoin = coins.icon.object();
  txtCoin = coins.text;
  // Awake looks this label up on the text to subscribe to it, so it has to be added during the
  // build.
  txtCoin->object().Add<LabelCoin>();

  const CounterParts diamonds = AddCounter(bar, "btnDiamond", "icons/diamond", 164, 152);
  btnDiamond = diamonds.button;
  icDiamond = diamonds.icon.object();
  txtDiamond = diamonds.text;
  txtDiamond->object().Add<LabelDiamond>();

  btnSetting =
      kit::SquareButton(bar, "btnSetting", {.icon = "icons/gear", .at = {302, -3}, .size = 80});
}

}  // namespace pellora
