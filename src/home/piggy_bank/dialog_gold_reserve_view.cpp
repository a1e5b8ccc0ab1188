/*
 * Lays out the piggy bank dialog: the safe on its stage with the coin count, the bar with its
 * threshold mark, the hint and the buy button. It leaves amounts and texts blank or at their
 * defaults, because `OnEnable` fills them at each opening.
 */
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/progress_bar.h"
#include "home/piggy_bank/dialog_gold_reserve.h"
#include "home/piggy_bank/piggy_bank_not_enough.h"
#include "home/shop/localize_pricing.h"

namespace pellora {

void DialogGoldReserve::Build() {
  Object& panel = BuildFrame({.title = "Piggy Bank", .size = {620, 900}});

  Object& stage = kit::Picture(panel, "stage", "shops/piggy_stage", {.at = {0, 186}}).object();
  safeSkeleton = stage.AddChild("safeSkeleton", {.at = {0, 14}}).Add<Rig>("rigs/safe");
  kit::Sparkle(stage.AddChild("sparkle"), {440, 260});
  txtCoin = kit::Counter(stage, "txtCoin", "icons/coin", {.at = {10, -176}, .size = {190, 56}});

  process = kit::Bar(panel, "process", {.at = {0, -66}, .size = {500, 36}});
  // Must be a child of the bar: `OnEnable` moves the tag by setting its anchors to a share of its
  // parent's width.
  threshold_ = kit::Tag(process->object(), "threshold", "", {.at = {0, -30}, .size = {100, 40}});
  Image& pointer = kit::Picture(*threshold_->object().Parent(), "pointer", "icons/play",
                                {{0, 6}, {24, 24}, anchor::kTop});
  pointer.object().rotation = 90;
  pointer.color = palette::kReward.main;

  hint = kit::Body(panel, "hint", {.at = {0, -202}, .size = {500, 100}});
  btnBuy = kit::Button(panel, "btnBuy", {.amount = "", .at = {0, -326}});
  txtPrice = kit::AmountOf(btnBuy).object().Add<LocalizePricing>();
  // Takes the hint object by reference, so the hint has to be built before this.
  btnBuy->object().Add<PiggyBankNotEnough>(hint->object());
}

}  // namespace pellora
