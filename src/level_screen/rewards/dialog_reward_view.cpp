/*
 * Builds what DialogReward shows: a dim backdrop, a light, the starting point, and an item for
 * each kind of prize. The Add methods only create an item; FlyItem places it, flies it and
 * destroys it.
 */
#include <fmt/core.h>

#include "engine/rig/rig.h"
#include "foundation/extensions/resource_extension.h"
#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "level_screen/rewards/dialog_reward.h"
#include "level_screen/rewards/reward_text.h"
#include "level_screen/rewards/tile_item.h"

namespace pellora {

void DialogReward::Build() {
  kit::Backdrop(object(), palette::kDim.WithAlpha(0.4f));

  // Halo and sparkle share one parent, so that OnEnable can fade them together.
  light_ = object().AddChild("light", {.at = {0, 40}});
  kit::Halo(*light_, "halo", {}, 560);
  kit::Sparkle(light_->AddChild("sparkle"), {380, 380});

  initPos = object().AddChild("initPos", {.at = {0, -10}});
}

// Ids and kinds come from remote configuration, so a rig is only asked for those that have art.

Object& DialogReward::AddTheme(int themeId) {
  Object& item = object().AddChild("theme", {.size = {135, 180}});
  // A theme without art gives an empty item, which still flies and lands, so the sequence goes on.
  if (ResourceExtension::GetTheme(themeId)) {
    item.Add<Rig>(ResourceExtension::kThemeRig).SetSkin(ResourceExtension::ThemeSkin(themeId));
  }
  return item;
}

Object& DialogReward::AddTile(int tileId) {
  Object& item = object().AddChild("tile");
  item.Add<TileItem>().SetupTileReward(tileId);
  return item;
}

Object& DialogReward::AddGift(const RewardInfo& reward) {
  Object& item = object().AddChild("gift", {.size = {104, 104}});
  if (ResourceExtension::GetGift(reward.type)) {
    // The animation is named after the kind, so kind 3 plays "gift_type_3". Without art the amount
    // below is still shown.
    item.Add<Rig>("rigs/gift").Play(fmt::format("gift_type_{}", reward.type), {.loop = true});
  }
  kit::Title(item, "amount", {.at = {0, -68}, .size = {160, 52}, .fontSize = 40})
      .SetText(RewardAmountText(reward));
  return item;
}

}  // namespace pellora
