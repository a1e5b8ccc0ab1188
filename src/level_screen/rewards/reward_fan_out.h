#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "state/models/reward_info.h"

namespace pellora {

/// The half ellipse above a chest on which its rewards come to rest.
struct RewardArc {
  static constexpr float paddingLeft = 30;
  static constexpr float inBoundAngle = 90;  ///< Degrees between the first and the last reward.

  Vec2 origin;
  float width = 0;
  float verticalRadius = 0;

  /// The arc that spans a whole screen of `size`.
  static RewardArc Across(Vec2 size, Vec2 origin) { return {origin, size.x, size.y / 2}; }

  /// Radians between two neighbours.
  static float AngleStep(int count);

  /// From left to right; a single reward goes straight up.
  Vec2 PositionOf(int index, int count) const;
};

/// Has the rewards of an opened chest come out one after another, and keeps them bobbing until they
/// are claimed. They are children of its object, in whose space the arc lies; hiding it clears
/// them.
///
///     fanOut = panel.AddChild("chestRewards", Stretched()).Add<RewardFanOut>();
///     fanOut->Show(rewards, {.origin = {0, -80}, .width = 600, .verticalRadius = 150}, ShowClaim);
class RewardFanOut : public Component {
 public:
  enum class Items {
    Gifts,    ///< Each a `ChestReward`.
    Journey,  ///< Each a `JourneyReward`.
  };

  /// Those that have come out so far.
  std::vector<Handle<Object>> chestRewards;

  /// Raised with the index of each reward as it sets off.
  Event<int> onItem;

  /// Replaces what is on show. `onArrived` runs when the last reward is in its place: at once when
  /// there is none, and never after `Clear`.
  void Show(std::vector<RewardInfo> rewards, RewardArc arc, Action onArrived,
            Items items = Items::Gifts);

  void Clear();

 private:
  void OnDisable() override { Clear(); }

  Routine FanOut(std::vector<RewardInfo> rewards, RewardArc arc, Action onArrived, Items items);
  Object& AddItem(const RewardInfo& reward, Items items);
};

}  // namespace pellora
