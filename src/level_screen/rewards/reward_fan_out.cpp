/*
 * Brings the rewards of a chest out one at a time. Show clears the old items and starts FanOut,
 * which creates an item at the arc's origin, flies it to its place from RewardArc, sets it bobbing
 * and only then turns to the next. Clear stops that routine and destroys the items, so onArrived
 * is not called for a fan-out that was cut short.
 */
#include "level_screen/rewards/reward_fan_out.h"

#include <cmath>
#include <utility>

#include "level_screen/rewards/chest_reward.h"
#include "level_screen/rewards/journey_reward.h"
#include "level_screen/rewards/reward_effects.h"
#include "state/audio/audio_manager.h"
#include "state/config/remote_config_manager.h"

namespace pellora {
namespace {

constexpr float kThemeScale = 0.8f;
constexpr float kTileScale = 1.5f;
constexpr float kBobHeight = 10;
constexpr float kBobSeconds = 0.8f;

float ScaleOf(const RewardInfo& reward, RewardFanOut::Items items) {
  if (items == RewardFanOut::Items::Gifts) return 1;
  return reward.themeId != 0 ? kThemeScale : kTileScale;
}

void Bob(Object& item, float restY) {
  Sequence(item)
      .Append(tween::LocalMoveY(item, restY + kBobHeight, kBobSeconds))
      .Append(tween::LocalMoveY(item, restY, kBobSeconds))
      .SetLoops(kForever);
}

}  // namespace

float RewardArc::AngleStep(int count) {
  // Two rewards are 90 degrees apart, three 45, four 30. A single one has no neighbour, and the
  // divisor of 2 avoids dividing by zero.
  return inBoundAngle * kRadiansPerDegree / static_cast<float>(count >= 2 ? count - 1 : 2);
}

Vec2 RewardArc::PositionOf(int index, int count) const {
  // Centres the spread on the vertical, so it starts at 45 degrees. With a width of 600, a radius
  // of 150 and three rewards, the offsets from the origin are about (-191, 106), (0, 150) and
  // (191, 106).
  const float angle =
      (180 - inBoundAngle) / 2 * kRadiansPerDegree + static_cast<float>(index) * AngleStep(count);
  const float across = count >= 2 ? (width / 2 - paddingLeft) * std::cos(angle) : 0;
  return origin + Vec2{-across, verticalRadius * std::sin(angle)};
}

void RewardFanOut::Show(std::vector<RewardInfo> rewards, RewardArc arc, Action onArrived,
                        Items items) {
  Clear();
  StartRoutine(FanOut(std::move(rewards), arc, std::move(onArrived), items));
}

void RewardFanOut::Clear() {
  // Stopped first, as FanOut would otherwise go on using an item that is destroyed below.
  StopAllRoutines();
  // The member is emptied before anything is destroyed, and a handle whose object is already gone
  // is skipped.
  for (const auto& item : std::exchange(chestRewards, {})) {
    if (item) item->Destroy();
  }
}

// Takes its arguments by value, because the routine outlives the call to Show.
Routine RewardFanOut::FanOut(std::vector<RewardInfo> rewards, RewardArc arc, Action onArrived,
                             Items items) {
  const int count = static_cast<int>(rewards.size());

  for (int countAnim = 0; countAnim < count; ++countAnim) {
    const RewardInfo& reward = rewards[countAnim];
    const Vec2 target = arc.PositionOf(countAnim, count);
    const float seconds =
        RemoteConfigManager::Instance().AnimationTimeModel.animTimeOpenChestReward;

    const Handle<Object> item = AddItem(reward, items);
    item->SetScale(0);
    item->SetLocalPosition(arc.origin);
    // Listeners find the item already in chestRewards, at the origin and still at scale 0.
    onItem.Raise(countAnim);
    reward_effects::PlaySound(AudioManager::SFX_POP);

    const Tween flight = Sequence(*item)
                             .Append(tween::Scale(item, ScaleOf(reward, items), seconds))
                             .Join(tween::LocalMove(item, target, seconds));
    co_await flight;
    reward_effects::Burst(object(), item->WorldPosition());
    // Starts only after the flight, since both tweens set the height.
    Bob(*item, target.y);
  }
  if (onArrived) onArrived();
}

Object& RewardFanOut::AddItem(const RewardInfo& reward, Items items) {
  Object& item = object().AddChild(items == Items::Gifts ? "ChestReward" : "JourneyReward");
  if (items == Items::Gifts) {
    item.Add<ChestReward>().SetRewardInfo(reward);
  } else {
    item.Add<JourneyReward>().SetJourneyReward(reward);
  }
  chestRewards.emplace_back(item);
  return item;
}

}  // namespace pellora
