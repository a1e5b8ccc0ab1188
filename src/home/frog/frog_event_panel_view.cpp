/*
 * Lays out the frog ladder's panel: a backdrop, the scrolling column of steps, and over it the
 * fireflies, canopy, title and buttons, which stay put while the column scrolls. The two lands are
 * made here, the end land first, which puts it at the top of the column. The handles filled on the
 * way are what the panel's routines and click handlers work on later.
 */
#include "engine/ui/layout_group.h"
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "home/frog/frog_event_panel.h"

namespace pellora {
namespace {

/// The grass at the rim of the pond's pictures, which goes on wherever they end.
constexpr Color kMeadow = Color::Hex(0x58B83C);
constexpr Vec2 kFrogSize{172, 172};

}  // namespace

void FrogEventPanel::Build() {
  Object& root = object();
  kit::Backdrop(root, kMeadow);

  scrollRect = root.AddChild("scrollRect", Stretched()).Add<ScrollView>();
  contentPanel = scrollRect->Content();
  contentPanel->Add<VerticalLayout>(LayoutOptions{.fitHeight = true});
  endLand = FrogStepItem::BuildEndLand(contentPanel->AddChild("endLand"));
  startLand = FrogStepItem::BuildStartLand(contentPanel->AddChild("startLand"));

  // The frog and its splash start out as children of the start land, so they scroll with the
  // column. `SitOn` later moves the frog under another seat.
  frog = startLand->object().AddChild("frog", {.size = kFrogSize}).Add<FrogObject>();
  fxSplash = startLand->object().AddChild("fxSplash", {.size = {264, 156}}).Add<Rig>("rigs/splash");
  fxSplash->SetActive(false);
  kit::Fireflies(root.AddChild("fireflies"), {720, 1200});

  // The top bar's lives and coins lie over the left of the canopy.
  kit::Frieze(root, "canopy", "pond/canopy", 190);
  kit::Ribbon(root, "title", "Frog Ladder", {{0, -166}, {480, 112}, anchor::kTop});
  btnClose = kit::RoundButton(
      root, "btnClose",
      {.icon = "icons/close", .tone = Tone::Warn, .at = {302, -58}, .anchor = anchor::kTop});

  btnPlay = kit::Button(root, "btnPlay",
                        {.label = "Play",
                         .icon = "icons/coin",
                         .amount = "",
                         .tone = Tone::Reward,
                         .at = {0, 130},
                         .size = {400, 124},
                         .anchor = anchor::kBottom});
  // Shares the button's object and borrows two of its parts, the child named "icon" and the amount
  // label, so the button has to be built first.
  btnPlayPvp = btnPlay->object().Add<BtnPlayPvp>();
  btnPlayPvp->coin = btnPlay->object().Find("icon");
  btnPlayPvp->text = kit::AmountOf(btnPlay);

  btnDebugWin = kit::RoundButton(
      root, "btnDebugWin", {.icon = "icons/check", .at = {-290, 130}, .anchor = anchor::kBottom});
  btnDebugLose = kit::RoundButton(
      root, "btnDebugLose", {.icon = "icons/close", .at = {290, 130}, .anchor = anchor::kBottom});
  // Starts `ShowWin` or `ShowLose` at once, with no match played first.
  btnDebugWin->onClick.Subscribe(*this, [this] { OnBtnJumpClick(); });
  btnDebugLose->onClick.Subscribe(*this, [this] { OnBtnJumpFailClick(); });
}

}  // namespace pellora
