#include "foundation/kit/kit.h"
#include "level_screen/results/button_x3.h"

namespace pellora {

void ButtonX3::Build() {
  constexpr Vec2 kSize{310, 104};
  object().sizeDelta = kSize;

  watch = kit::Button(object(), "watch",
                      {.icon = "icons/video", .amount = "", .tone = Tone::Reward, .size = kSize});
  // The button's own amount text doubles as the multiplier, which OnEnable writes as "X3" for a
  // coefficient of 3.
  multi = kit::AmountOf(watch);
  multi->object().name = "multi";
  kit::Picture(*multi->object().Parent(), "coin", "icons/coin", {.size = {54, 54}});

  // Same size and place as the button, so that ShowCooldown can swap one for the other.
  wait = kit::Picture(object(), "wait", "ui/button_disabled", {.size = kSize}).object();
  kit::Picture(*wait, "icon", "icons/video", {.at = {-78, 7}, .size = {56, 56}});
  time = kit::Title(
      *wait, "time",
      {.at = {36, 7}, .size = {160, 60}, .fontSize = 44, .outline = palette::kDisabled.lip});

  autoIn = kit::Title(object(), "autoIn", {.at = {0, 66}, .size = {300, 40}, .fontSize = 30});

  Text& decline =
      kit::Title(object(), "noThanks",
                 {.text = "No Thanks", .at = {0, -88}, .size = {240, 68}, .fontSize = 30});
  noThanks = kit::MakeButton(decline.object());
}

}  // namespace pellora
