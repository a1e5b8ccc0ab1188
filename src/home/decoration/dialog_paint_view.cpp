/*
 * Lays out the sheet of DialogPaint and fills the handles that its Awake subscribes to, so Build
 * has to run before Awake.
 */
#include "foundation/kit/kit.h"
#include "home/decoration/dialog_paint.h"

namespace pellora {
namespace {

// Also limits what can be offered, as ButtonOf goes by the length of btnColors.
constexpr int kColourButtons = 3;

}  // namespace

void DialogPaint::Build() {
  Object& sheet = object();
  sheet.Place({{0, kHiddenY}, {712, 196}, anchor::kBottom});
  sheet.Add<Image>(LoadSprite("decor/sheet")).takesTouches = true;

  btnNo = kit::RoundButton(
      sheet, "btnNo", {.icon = "icons/close", .tone = Tone::Warn, .at = {-280, 6}, .size = 92});

  Object& colours = kit::Row(sheet, "btnColors", {.at = {0, 6}, .size = {430, 140}}, 12);
  // The order matters: a button's position in btnColors stands for its colour.
  for (int colour = 1; colour <= kColourButtons; ++colour) {
    btnColors.emplace_back(
        colours.AddChild("btnColor" + std::to_string(colour)).Add<BtnSelectPaintColor>());
  }

  btnYes = kit::RoundButton(sheet, "btnYes",
                            {.icon = "icons/check", .tone = Tone::Go, .at = {280, 6}, .size = 104});

  Object& price =
      kit::Picture(sheet, "price", "ui/tag", {.at = {280, 92}, .size = {124, 56}}).object();
  kit::Picture(price, "icon", "icons/diamond", {.at = {-28, 2}, .size = {48, 48}});
  // Must stay a direct child of the tag, which Show switches through this caption's parent.
  txtGem = kit::Caption(price, "txtGem", {.at = {24, 2}, .size = {54, 48}, .fontSize = 38});
}

}  // namespace pellora
