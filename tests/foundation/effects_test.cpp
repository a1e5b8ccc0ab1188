#include "foundation/kit/effects.h"

#include "engine/gfx/draw_list.h"
#include "support/stage_test.h"

namespace pellora {
namespace {

using EffectsTest = support::StageTest;

// A pooled effect that never ended would never return to its pool.
TEST_F(EffectsTest, PooledEffectsShowAndThenEnd) {
  for (const auto build : {kit::TripleBurst, kit::GoldPart, kit::GoldFlight, kit::GoldArrival}) {
    const ParticleSystem& effect = build(Scene().AddChild("effect"));
    Wait(0.1f);
    DrawList list;
    stage.Draw(list);
    EXPECT_GT(list.QuadCount(), 0u);
    Wait(1.2f);
    EXPECT_FALSE(effect.IsAlive());
  }
  EXPECT_EQ(log::Count(log::Level::Error), 0) << "a sprite is missing";
}

}  // namespace
}  // namespace pellora
