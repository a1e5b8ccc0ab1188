/*
 * Builds both chests up front and, each time it is enabled, shows and opens the one that
 * isLevelChest picks, so the flag must be set before the dialog is activated. The level chest is
 * also sent along a curve.
 */
#include "level_screen/rewards/dialog_chest_reward.h"

#include "foundation/constants.h"
#include "foundation/extensions/random_extensions.h"
#include "foundation/extensions/resource_extension.h"
#include "foundation/extensions/spiral_flight.h"
#include "foundation/kit/kit.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

constexpr float kSwingDegrees = 60;
constexpr float kSwingSeconds = 10;

Rig& AddChest(Object& parent, std::string name, const char* skin) {
  Rig& chest = parent.AddChild(std::move(name)).Add<Rig>("rigs/chest");
  chest.SetSkin(skin);
  // The idle loop takes over only when "Open" has finished; the name check ignores the end of any
  // other animation.
  chest.Completed.Subscribe(chest, [&chest](const std::string& animation) {
    if (animation == "Open") chest.Play("OpenIdle", {.loop = true, .track = 1});
  });
  return chest;
}

}  // namespace

void DialogChestReward::Build() {
  background = kit::Backdrop(object(), kWhite);
  background->fit = Image::Fit::Cover;
  levelChest = AddChest(object(), "levelChest", ChestType::LevelChest);
  journeyChest = AddChest(object(), "journeyChest", ChestType::JourneyChest);
  posBottomMid = object().AddChild("posBottomMid", {.at = {0, -300}});
}

void DialogChestReward::Start() {
  background->sprite = ResourceExtension::GetThemeBlur(PlayerPref::Instance().SelectedThemeId);
}

void DialogChestReward::OnEnable() {
  levelChest->SetActive(isLevelChest);
  journeyChest->SetActive(!isLevelChest);
  Rig& chest = isLevelChest ? *levelChest : *journeyChest;
  // An idle loop left on track 1 by an earlier showing would otherwise run on while the lid opens
  // again.
  chest.ClearTrack(1);
  chest.Queue("Open");
  if (!isLevelChest) return;

  const Vec2 target = posBottomMid->WorldPosition();
  // Measured from the target towards the chest, then turned back by the swing: a bearing of 90
  // degrees gives the curve 30.
  const float bearing = RandomExtensions::AngleDeg(chest.object().WorldPosition() - target);
  VelkinExtension::DoCurve(chest, target, bearing - kSwingDegrees, kSwingSeconds);
}

}  // namespace pellora
