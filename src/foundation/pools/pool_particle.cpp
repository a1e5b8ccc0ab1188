/*
 * Lends out particle effects and takes them back once they have ended. Each late update looks
 * through the handed-out effects, and returning one wipes it for its next use.
 */
#include "foundation/pools/pool_particle.h"

namespace pellora {

void FxGroup::Clear() {
  for (const auto& system : particleSystems) system->Clear();
  for (const auto& trail : trailRenderers) trail->Clear();
}

ParticleSystem& PoolParticle::PlayAt(Object& parent, Vec2 position) {
  ParticleSystem& effect = Obtain(&parent, true);
  effect.object().SetWorldPosition(position);
  effect.object().SetScale(1);
  effect.object().rotation = 0;
  return effect;
}

void PoolParticle::ResetObjectDefaults(ParticleSystem& pooledObject) {
  pooledObject.Clear();
  if (auto* group = pooledObject.object().Get<FxGroup>()) group->Clear();
}

void PoolParticle::LateUpdate() {
  // Returns through `ReturnToPool`, since `Free` would erase from `allocated` while `erase_if` is
  // walking it.
  std::erase_if(allocated, [this](const Handle<ParticleSystem>& effect) {
    if (!effect) return true;
    if (effect->IsAlive()) return false;
    ReturnToPool(*effect);
    return true;
  });
}

}  // namespace pellora
