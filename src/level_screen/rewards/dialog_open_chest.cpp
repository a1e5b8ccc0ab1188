/*
 * Two chest dialogs over the shared ChestDialog. Each builds its own backdrop, calls BuildChest,
 * and later passes its rewards to Open with the place where the chest will stand. The first then
 * moves and enlarges the chest; the second leaves it in place and logs each reward as it comes
 * out.
 */
#include "level_screen/rewards/dialog_open_chest.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "level_screen/rewards/reward_effects.h"
#include "level_screen/rewards/reward_fan_out.h"
#include "state/audio/audio_manager.h"
#include "state/economy/app_utils.h"

namespace pellora {
namespace {

constexpr float kApproachSeconds = 0.8f;
constexpr float kApproachGrowth = 2;
/// A tint more than a shade, as it lies over a result that dims the screen already.
constexpr Color kStreakBackdrop = Color::Hex(0x3D1A7A, 0.6f);

}  // namespace

void DialogOpenChest::Build() {
  kit::Backdrop(object(), kStreakBackdrop);
  BuildChest("Win Streak Chest", ChestType::FortuneChest);
  startPos = object().AddChild("startPos");
  endPos = object().AddChild("endPos", {.at = kOpenPosition});
}

void DialogOpenChest::ShowDialogOpenChest(const std::string& skinId,
                                          std::vector<RewardInfo> rewards, Action action,
                                          bool enableX2) {
  OnOpenChestCompleted = std::move(action);
  // Open is given the place where the chest comes to rest, not where it is now, as the approach
  // below takes another 0.8 seconds.
  Open(std::move(rewards), endPos->LocalPosition(), enableX2);

  skeleton->SetSkin(skinId);
  // Local positions go to Open, but the move works in world space at both ends.
  skeleton->object().SetWorldPosition(startPos->WorldPosition());
  tween::Scale(skeleton, startScale * kApproachGrowth, kApproachSeconds);
  tween::Move(skeleton, endPos->WorldPosition(), kApproachSeconds);
}

bool DialogOpenChest::CanShowX2(bool enableX2) const {
  return enableX2 && AppUtils::CanX2WinStreakVideo();
}

void DialogOpenPvpChest::Build() {
  constexpr const char* kGreenChest = "Chest4";
  // This chest has no approach to grow in, so the same factor of 2 goes into its starting scale.
  startScale *= kApproachGrowth;
  // Opaque, since the ladder behind it has a title and a chest of its own.
  kit::Background(object(), "background", "match/arena");
  BuildChest("Frog Chest", kGreenChest);
}

void DialogOpenPvpChest::Awake() {
  ChestDialog::Awake();
  // BuildChest has to have set chestRewards by now. The listener only logs: for three rewards the
  // angle is 45 degrees, written in radians as about 0.785.
  chestRewards->onItem.Subscribe(*this, [this](int index) {
    const int count = static_cast<int>(rewardInfos.size());
    log::Info("numReward: {}", count);
    log::Info("angle: {}", RewardArc::AngleStep(count));
    log::Info("{}", index + 1);
    log::Info("Set reward info: {}", ToJsonText(rewardInfos[index]));
  });
}

void DialogOpenPvpChest::ShowDialogOpenChest(std::vector<RewardInfo> rewards, bool enableX2) {
  // Logged before the list is moved into Open, after which its contents can't be relied on.
  log::Info("{}", ToJsonText(rewards));
  reward_effects::PlaySound(AudioManager::SFX_OPEN_CHEST);
  Open(std::move(rewards), skeleton->object().LocalPosition(), enableX2);
}

}  // namespace pellora
