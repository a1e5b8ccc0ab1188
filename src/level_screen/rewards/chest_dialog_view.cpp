/*
 * Lays out the parts that the chest dialogs share, from the ribbon title to the row of buttons. A
 * dialog's own Build calls BuildChest after adding its backdrop, so that everything here is drawn
 * over it.
 */
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "level_screen/rewards/chest_dialog.h"
#include "level_screen/rewards/reward_fan_out.h"

namespace pellora {

void ChestDialog::BuildChest(const std::string& title, const char* skin) {
  kit::Fireflies(object().AddChild("fireflies"), {720, 1100});
  // Keeps the parent of what Ribbon returns, so that title_ stands for the banner as a whole and
  // not for its text alone.
  title_ =
      kit::Ribbon(object(), "title", title, {{0, -90}, {580, 120}, anchor::kTop}).object().Parent();

  skeleton = object()
                 .AddChild("skeleton", {.at = kOpenPosition, .size = {506, 460}})
                 .Add<Rig>("rigs/chest");
  skeleton->SetSkin(skin);
  // Added after the chest, so that the rewards pass in front of it as they come out.
  chestRewards = object().AddChild("chestRewards", Stretched()).Add<RewardFanOut>();

  Object& buttons = kit::Row(object(), "buttons", {.at = {0, -468}, .size = {660, 108}}, 24);
  // Claim has a place of its own, so that the row does not shift when it comes in.
  btnClaim = kit::Button(buttons.AddChild("claim", {.size = {300, 108}}), "btnClaim",
                         {.label = "Claim", .size = {300, 108}});
  btnX2 = kit::Button(
      buttons, "btnX2",
      {.icon = "icons/video", .amount = "X2", .tone = Tone::Reward, .size = {260, 108}});
}

}  // namespace pellora
