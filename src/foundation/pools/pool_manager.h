#pragma once

#include "engine/scene/component.h"
#include "platform/engine_names.h"

namespace pellora {

class PoolCoinAnim;
class PoolLeaderboardItem;
class PoolLuckyCard;
class PoolPaintPen;
class PoolParticle;
class PoolTile;

/// Holds the pools of a scene. It builds those of the effects and coins itself; the scene adds the
/// others that it needs.
class PoolManager : public Component {
 public:
  /// The newest one.
  static inline Handle<PoolManager> Instance;

  /// Adds a pool, on an object of its own, for the caller to assign to its field.
  template <class Pool, class... Args>
  Pool& AddPool(std::string name, Args&&... args) {
    return object().AddChild(std::move(name)).template Add<Pool>(std::forward<Args>(args)...);
  }

  Handle<PoolTile> poolTile;
  Handle<PoolParticle> poolFxTileCollect;
  Handle<PoolParticle> poolFxGoldPart;
  Handle<PoolParticle> poolFxGoldCollect;
  Handle<PoolParticle> poolFxGoldCollectEnd;
  Handle<PoolPaintPen> poolPaintPen;
  Handle<PoolCoinAnim> poolCoinAnim;
  Handle<PoolLuckyCard> poolLuckyCard;
  Handle<PoolLeaderboardItem> poolLeaderboardItem;

 protected:
  void Build() override;
  void Awake() override { Instance = this; }
};

}  // namespace pellora
