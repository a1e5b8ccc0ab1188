#pragma once

#include "engine/fx/particle_system.h"
#include "engine/fx/trail_renderer.h"
#include "foundation/pools/base_pool.h"

namespace pellora {

/// The parts of an effect that must be wiped before it is used again.
class FxGroup : public Component {
 public:
  std::vector<Handle<ParticleSystem>> particleSystems;
  std::vector<Handle<TrailRenderer>> trailRenderers;

  void Clear();
};

/// Effects come back by themselves when they have ended: their users only obtain them.
class PoolParticle : public BasePool<ParticleSystem> {
 public:
  using BasePool::BasePool;

  /// Starts an effect at a world position, at scale 1, in front of the children of `parent`.
  ParticleSystem& PlayAt(Object& parent, Vec2 position);

 protected:
  void ResetObjectDefaults(ParticleSystem& pooledObject) override;
  void LateUpdate() override;
};

}  // namespace pellora
