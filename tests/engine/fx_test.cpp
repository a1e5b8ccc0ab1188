/*
 * Checks when an effect counts as alive, how many particles it holds and where particles and
 * trails are drawn. Each test equips one object of the shared stage, moves time on with Wait or
 * Step, then reads counts or the box of the first drawn batch.
 */
#include "engine/fx/particle_system.h"
#include "engine/fx/trail_renderer.h"
#include "engine/gfx/draw_list.h"
#include "support/stage_test.h"

namespace engine {
namespace {

using support::IsAt;

constexpr const char* kSprite = "rigs/splash/bubble";

class FxTest : public support::StageTest {
 protected:
  /// The box around all that is drawn.
  Rect Drawn() {
    stage.Draw(list);
    return list.Batches().empty() ? Rect{} : list.Batches().front().bounds;
  }

  Object& effect = Scene().AddChild("effect");
  DrawList list;
};

TEST_F(FxTest, AnEffectLivesFromActivationUntilItsLastChildHasEnded) {
  auto& root = effect.Add<ParticleSystem>(ParticleSettings{.bursts = {{3}}, .lifetime = {0.2f}});
  auto& child = effect.AddChild("late").Add<ParticleSystem>(
      ParticleSettings{.bursts = {{2, 0.5f}}, .duration = 0.5f, .lifetime = {0.3f}});
  // The child's burst comes at 0.5 and lives 0.3 seconds, so at 0.4 nothing flies, yet the root
  // must stay alive; by 0.9 all is over. The second use shows that reactivation starts the clock
  // anew.
  for (int use = 0; use < 2; ++use) {
    effect.SetActive(false);
    effect.SetActive(true);
    EXPECT_TRUE(root.IsAlive());
    Wait(0.1f);
    EXPECT_EQ(root.ParticleCount(), 3);
    Wait(0.3f);
    EXPECT_EQ(root.ParticleCount() + child.ParticleCount(), 0);
    EXPECT_TRUE(root.IsAlive());
    Wait(0.2f);
    EXPECT_EQ(child.ParticleCount(), 2);
    Wait(0.3f);
    EXPECT_FALSE(root.IsAlive());
  }
  root.Play();
  Wait(0.6f);
  EXPECT_EQ(child.ParticleCount(), 2);
  root.Clear();
  EXPECT_FALSE(root.IsAlive());
}

TEST_F(FxTest, ALoopEmitsAtItsRateUntilStopped) {
  auto& system = effect.Add<ParticleSystem>(
      ParticleSettings{.bursts = {{10}}, .rate = 20, .duration = 1, .loop = true, .lifetime = {9}});
  Wait(2.5f);
  // Bursts at 0, 1 and 2 seconds give 30, the rate gives 20 * 2.5 = 50, and a lifetime of 9 keeps
  // them all.
  EXPECT_NEAR(system.ParticleCount(), 3 * 10 + 50, 1);
  system.Stop();
  Wait(1);
  EXPECT_NEAR(system.ParticleCount(), 3 * 10 + 50, 1);
}

TEST_F(FxTest, ParticlesStartWhereTheEffectWasPutAndOnlyLocalOnesFollowIt) {
  auto& system = effect.Add<ParticleSystem>(
      ParticleSettings{.sprite = kSprite, .bursts = {{1}}, .spread = 0, .speed = {100}});
  for (const bool worldSpace : {true, false}) {
    system.settings.worldSpace = worldSpace;
    effect.SetActive(false);
    effect.SetActive(true);
    effect.SetWorldPosition({50, 0});
    // The first step comes after the move to 50, so the particle must not start where the effect
    // was when activated.
    Step();
    effect.SetWorldPosition({200, 0});
    Wait(0.5f);
    EXPECT_THAT(Drawn().Centre(), IsAt(worldSpace ? 50 : 200, 50));
  }
}

TEST_F(FxTest, ATrailFollowsTheRecentWayAndDoesNotJoinTwoUses) {
  effect.Add<TrailRenderer>(TrailSettings{.sprite = kSprite, .time = 0.25f, .width = 20});
  const auto travel = [this](int frames) {
    for (; frames > 0; --frames) {
      effect.anchoredPosition.x += 10;
      Step();
    }
  };
  travel(30);
  EXPECT_NEAR(Drawn().min.x, 155, 6);
  EXPECT_THAT(Drawn().max, IsAt(300, 10));

  effect.SetActive(false);
  effect.SetActive(true);
  effect.SetWorldPosition({-200, 0});
  travel(3);
  // Three steps leave points at -190, -180 and -170, 20 wide; joined to the first use, the trail
  // would reach back to 300.
  EXPECT_NEAR(Drawn().Width(), 20, 0.01);
  Wait(0.3f);
  EXPECT_TRUE(Drawn().Empty());
}

}  // namespace
}  // namespace engine
