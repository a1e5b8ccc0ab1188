/*
 * Adds the effect and coin pools, each on a child object, and keeps handles to them. The last
 * argument of each `AddPool` is the function that fills every new copy of that pool.
 */
#include "foundation/pools/pool_manager.h"

#include "foundation/kit/effects.h"
#include "foundation/kit/kit.h"
#include "foundation/pools/pool_particle.h"
#include "foundation/widgets/coin_anim.h"

namespace pellora {
namespace {

void GoldFlightWithTrail(Object& effect) {
  auto& group = effect.Add<FxGroup>();
  group.particleSystems = {kit::GoldFlight(effect)};
  // Searched after `GoldFlight` has run, so that trails it adds to the effect are found too.
  // `FxGroup::Clear` then wipes them when the copy returns.
  for (auto* trail : effect.GetAllInChildren<TrailRenderer>()) {
    group.trailRenderers.emplace_back(trail);
  }
}

void FlyingCoin(Object& coin) {
  coin.sizeDelta = {72, 72};
  coin.Add<Image>(LoadSprite("icons/coin"));
  coin.Add<CoinAnim>();
}

}  // namespace

void PoolManager::Build() {
  poolFxTileCollect = AddPool<PoolParticle>("poolFxTileCollect", "FxTileCollect", kit::TripleBurst);
  poolFxGoldPart = AddPool<PoolParticle>("poolFxGoldPart", "FxGoldPart", kit::GoldPart);
  poolFxGoldCollect =
      AddPool<PoolParticle>("poolFxGoldCollect", "FxGoldCollect", GoldFlightWithTrail);
  poolFxGoldCollectEnd =
      AddPool<PoolParticle>("poolFxGoldCollectEnd", "FxGoldCollectEnd", kit::GoldArrival);
  poolCoinAnim = AddPool<PoolCoinAnim>("poolCoinAnim", "CoinAnim", FlyingCoin);
}

}  // namespace pellora
