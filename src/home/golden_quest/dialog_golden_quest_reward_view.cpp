/*
 * Builds the dialog's halo, heading and claim button, and the template from which each gift view
 * is made.
 */
#include "foundation/kit/kit.h"
#include "home/golden_quest/dialog_golden_quest_reward.h"
#include "level_screen/rewards/chest_reward.h"

namespace pellora {

void DialogGoldenQuestReward::Build() {
  constexpr Vec2 kGiftPlace{0, 70};
  constexpr float kGiftZoom = 1.5f;

  Object& root = object();
  // Darker than behind other dialogs, since the gift and its button stand straight on it.
  kit::Backdrop(root, palette::kDim.WithAlpha(0.85f));
  skeleton =
      root.AddChild("skeleton", {.at = kGiftPlace, .size = {620, 620}}).Add<Rig>("rigs/halo");
  heading_ = kit::Ribbon(root, "heading", "Golden Gift!", {.at = {0, 320}, .size = {560, 120}})
                 .object()
                 .Parent();
  initialGiftPos = root.AddChild("initialGiftPos", {.at = kGiftPlace});
  btnClaim = kit::Button(root, "btnClaim", {.label = "Claim", .at = {0, -216}});

  // Enlarges the picture and the amount, not the view itself, whose scale `MakeGiftView` and `Fly`
  // set anew. The amount's offset grows by the same 1.5, which keeps its place relative to the
  // picture.
  rewardPref = [](Object& view) {
    auto& gift = view.Add<ChestReward>();
    gift.skeleton->object().SetScale(kGiftZoom);
    gift.txtAmount->object().SetScale(kGiftZoom);
    gift.txtAmount->object().anchoredPosition.y *= kGiftZoom;
  };
}

}  // namespace pellora
