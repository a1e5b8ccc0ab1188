/*
 * Tests the flow fixture's own promises on an otherwise empty scene: taps wait for their target, a
 * tap that cannot land fails with a reason, and a list is scrolled until its target can be
 * reached. A button that counts its clicks shows whether a tap arrived.
 */
#include "flows/flow_test.h"

#include <gtest/gtest-spi.h>

#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/kit.h"

namespace pellora {
namespace {

/// The fixture itself, on a scene of its own: every other flow relies on what it promises.
class FlowFixture : public FlowTest {
 protected:
  void SetUp() override {
    LaunchScene("Home");
    // The scene can only be registered once the game is running, so Home is launched first and
    // then left for the bench.
    Stage::Current().RegisterScene("Bench", [](Object&) {});
    Stage::Current().LoadScene("Bench");
    scene = Until("Bench");
  }

  Object& AddButton(Object& parent, Vec2 at) {
    Button& button = kit::Button(parent, "Go", {.label = "Go", .at = at});
    button.onClick.Subscribe(button, [this] { ++clicks; });
    return button.object();
  }

  Handle<Object> scene;
  int clicks = 0;
};

TEST_F(FlowFixture, EveryTapCountsOnceWhateverIsInItsWayForAWhile) {
  // The button slides in for one second under a shield that stays for two, so the first tap has to
  // outlast both. Four calls make four clicks, the double tap counting as one.
  tween::AnchorMoveX(AddButton(*scene, {-2000, 0}), 0, 1);
  Object& shield = kit::Shield(*scene);
  tween::DelayedCall(shield, 2, [&shield] { shield.Destroy(); });

  Tap("Go");
  Tap("Go/label");
  DoubleTap("Go");
  Tap(Find("Go"));
  EXPECT_EQ(clicks, 4);
  EXPECT_EQ(TextOf("Go"), "Go");
}

TEST_F(FlowFixture, ATapThatCannotLandEndsTheTestAndSaysWhy) {
  AddButton(*scene, {});
  scene->AddChild("Lid", Stretched()).Add<TouchArea>();
  const auto tap = [this] {
    try {
      Tap("Go");
    } catch (const testing::AssertionException&) {
    }
  };
  EXPECT_NONFATAL_FAILURE(tap(), "lands on Canvas/Bench/Lid");
}

TEST_F(FlowFixture, ScrollsToWhatIsFarDownAList) {
  Object& content = scene->AddChild("List", {.size = {600, 600}}).Add<ScrollView>().Content();
  content.sizeDelta.y = 4000;
  AddButton(content, {0, -1800});
  EXPECT_FALSE(Reachable("Go"));
  ScrollTo("Go");
  Tap("Go");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace pellora
