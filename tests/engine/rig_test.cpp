/*
 * Checks how a rig poses, times and draws its parts, how it tells what has ended, and what it does
 * with faulty files. AddRig puts a definition on the stage and notes each completed animation; a
 * test then plays or queues animations, steps the stage and reads the drawn hand's centre, the
 * completions or the log. Rigs of the game itself come from its assets, among them the cloud,
 * whose captured pixels are counted.
 */
#include "engine/rig/rig.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "engine/gfx/draw_list.h"
#include "engine/rig/rig_definition.h"
#include "engine/window/window.h"
#include "support/logged.h"
#include "support/stage_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using support::IsAt;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kArm = R"({
  "size": [100, 100],
  "bones": {"arm": {"at": [10, 0], "alpha": 0.5}},
  "slots": {"hand": {"parent": "arm", "sprite": "rigs/hand/{skin}", "at": [20, 0], "size": [8, 8]}},
  "skins": {"up": {}, "bare": {"hand": ""}},
  "animations": {
    "Raise": {"duration": 1, "keys": {"arm.angle": [[0, 0], [1, 90, "Linear"]]}},
    "Reach": {"duration": 1, "keys": {"hand.x": [[0, 0], [0.5, 40, "Linear"], [1, 0, "Step"]]}}
  }
})";

class RigTest : public support::StageTest {
 protected:
  /// A rig of the test's own, which shows the game's sprites.
  Rig& AddRig(const std::string& text, Vec2 size = {}) {
    // The text is served from a folder of its own just while the rig is created; the former folder
    // is then put back, since the sprites come from there. The temporary folder ends with the
    // call, so the rig has to be read by then.
    const support::TempFolder folder;
    const std::string builtAssets = Resources().Root();
    folder.Write("arm.json", text);
    context.Provide<ResourceFolder>(folder.Path());
    Rig& rig = Scene().AddChild("rig", {.size = size}).Add<Rig>("arm");
    context.Provide<ResourceFolder>(builtAssets);
    rig.Completed.Subscribe(rig, [this](const std::string& name) { completed.push_back(name); });
    return rig;
  }

  const DrawList& Drawn() {
    stage.Draw(list);
    return list;
  }

  Vec2 Hand() { return Drawn().Batches().front().bounds.Centre(); }

  std::vector<std::string> completed;
  DrawList list;
};

TEST_F(RigTest, PosesThroughParentsAndTracksAndHoldsTheLastFrame) {
  Rig& rig = AddRig(kArm);
  EXPECT_THAT(Hand(), IsAt(30, 0));
  rig.Play("Raise");
  stage.Step(3);
  // Raised by 90 degrees, the hand's 20 units point up from the arm at (10, 0). Reach adds to that
  // 20: halfway to its first key it makes 40, and at 0.95 seconds the full 60 still holds.
  EXPECT_THAT(Hand(), IsAt(10, 20));
  rig.Play("Reach", {.track = 1});
  stage.Step(0.25f);
  EXPECT_THAT(Hand(), IsAt(10, 40));
  stage.Step(0.7f);
  EXPECT_THAT(Hand(), IsAt(10, 60)) << "a step waits for its key";
  rig.ClearTrack(0);
  EXPECT_THAT(Hand(), IsAt(70, 0));
}

TEST_F(RigTest, IsFittedTintedAndFaded) {
  Rig& rig = AddRig(kArm, {200, 300});
  rig.color = {1, 0, 1, 0.8f};
  Scene().opacity = 0.5f;
  // A rig of 100 by 100 fits 200 by 300 at the smaller factor, 2, so 30 becomes 60.
  EXPECT_THAT(Hand(), IsAt(60, 0));
  const Pixel tint = Drawn().Batches().front().vertices.front().color;
  EXPECT_EQ(tint.g, 0);
  EXPECT_NEAR(tint.a, 255 * 0.5 * 0.8 * 0.5, 1);
  rig.SetSkin("bare");
  EXPECT_EQ(Drawn().QuadCount(), 0u);
}

TEST_F(RigTest, CompletesEachRunAndLoopAndCarriesTimeThroughTheQueue) {
  Rig& rig = AddRig(kArm);
  rig.Queue("Raise", {.onComplete = [this] { completed.push_back("own"); }});
  rig.Queue("Reach", {.loop = true});
  // Raise ends at 1, Reach at 2 and 3, and 0.25 seconds are left: halfway to 40, the hand is at 30
  // + 20 = 50. Time beyond one animation's end thus goes into the next.
  stage.Step(3.25f);
  EXPECT_THAT(completed, ElementsAre("own", "Raise", "Reach", "Reach"));
  EXPECT_THAT(Hand(), IsAt(50, 0));

  completed.clear();
  rig.Queue("Raise");
  stage.Step(0.5f);
  EXPECT_EQ(rig.Animation(), "Reach");
  stage.Step(9);
  stage.Step(9);
  EXPECT_THAT(completed, ElementsAre("Reach", "Raise"));
  EXPECT_FALSE(rig.IsPlaying());
}

TEST_F(RigTest, AListenerMayRestartClearReloadOrDestroyIt) {
  const std::function<void(Rig&)> reactions[] = {
      [](Rig& rig) { rig.Play("Raise"); },
      [](Rig& rig) { rig.ClearTracks(); },
      [](Rig& rig) { rig.Load("rigs/cloud"); },
      [](Rig& rig) { rig.object().Destroy(); },
  };
  for (const auto& react : reactions) {
    completed.clear();
    Rig& rig = AddRig(kArm);
    rig.Play("Raise", {.onComplete = [&] { react(rig); }});
    rig.Queue("Reach", {.loop = true});
    const Handle<Object> object = rig.object();
    // Passes the end of Raise by four seconds. One completion is expected, so neither the queued
    // loop nor a restarted Raise uses up the rest, and the event is still told when the callback
    // before it destroyed the object.
    stage.Step(5);
    Drawn();
    EXPECT_THAT(completed, ElementsAre("Raise"));
    if (object) object->Destroy();
  }
}

TEST_F(RigTest, UnknownNamesAreErrorsThatChangeNothing) {
  Rig& rig = AddRig(kArm);
  rig.Play("Raise");
  rig.Play("Wave");
  rig.Queue("Wave");
  rig.SetSkin("gloved");
  EXPECT_EQ(log::Count(log::Level::Error), 3);
  EXPECT_EQ(rig.Skin(), "up");
  stage.Step(5);
  EXPECT_THAT(completed, ElementsAre("Raise"));
}

TEST_F(RigTest, ABrokenOrMissingRigIsLoggedOnceDrawsNothingAndHoldsNobodyUp) {
  Rig& rig = AddRig("{");
  for (const char* path : {"arm", "rigs/none", "rigs/none"}) {
    completed.clear();
    rig.Load(path);
    rig.SetSkin("up");
    rig.Play("In");
    rig.Queue("Idle", {.loop = true});
    EXPECT_EQ(Drawn().QuadCount(), 0u);
    Wait(1);
    // Without a definition both animations count as finished, and the loop finishes once, so code
    // that waits for a completion goes on.
    EXPECT_THAT(completed, ElementsAre("In", "Idle"));
  }
  EXPECT_EQ(support::TimesLogged("\"arm\" is broken"), 1);
  EXPECT_EQ(log::Count(log::Level::Error), 2);
}

TEST(RigDefinitionTest, RefusesFaultyFilesAndSaysWhy) {
  const std::string faults[][3] = {
      {R"("parent": "arm")", R"("parent": "hand")", "unknown bone or slot \"hand\""},
      {R"({"hand": {"parent")", R"({"arm": {"parent")", "name is taken"},
      {R"("hand": "")", R"("foot": "")", "\"foot\""},
      {"arm.angle", "arm.turn", "unknown channel"},
      {"Step", "Hop", "unknown ease"},
      {"[0.5, 40", "[-1, 40", "out of order"},
      {"[1, 90", "[2, 90", "beyond the end"},
      {R"("duration": 1)", R"("duration": 0)", "duration"},
      {"[10, 0]", "[10]", "two numbers"},
  };
  for (const auto& [sound, faulty, reason] : faults) {
    std::string text = kArm;
    // Works on a fresh copy, so each text has one fault. If a phrase is no longer in the rig, find
    // returns npos and replace throws, so the table cannot fall out of step unnoticed.
    text.replace(text.find(sound), sound.size(), faulty);
    EXPECT_THAT([&] { RigDefinition::Parse(text); },
                testing::ThrowsMessage<JsonError>(HasSubstr(reason)));
  }
}

TEST_F(RigTest, EveryShippedRigLoadsAndHasItsSprites) {
  for (const auto& file : std::filesystem::directory_iterator("assets/rigs")) {
    const auto rig = LoadRig("rigs/" + file.path().stem().string());
    ASSERT_TRUE(rig) << file;
    for (const auto& [name, skin] : rig->skins) {
      for (const std::string& sprite : skin) {
        EXPECT_TRUE(sprite.empty() || FindSprite(sprite)) << file << " lacks " << sprite;
      }
    }
  }
}

TEST_F(RigTest, TheCloudHidesEveryPixelOfAnyScreenAndThenLeavesIt) {
  Window window({.offscreen = true});
  const auto pixelsShowingThrough = [&] {
    const auto picture = window.Capture(Drawn());
    // Uncovered pixels are black, so a low blue value betrays a gap in the cloud.
    return std::ranges::count_if(picture->Pixels(), [](Pixel pixel) { return pixel.b < 235; });
  };
  Rig& cloud = Scene().AddChild("cloud").Add<Rig>("rigs/cloud");
  for (const Vec2 screen : {Vec2{180, 400}, Vec2{240, 320}, Vec2{480, 270}}) {
    window.Resize(screen);
    stage.canvas.screenSize = screen;
    cloud.Play("In");
    cloud.Queue("InIdle", {.loop = true});
    EXPECT_THAT(Drawn().Batches(), IsEmpty());
    for (const float seconds : {0.5f, 1.2f}) {
      stage.Step(seconds);
      EXPECT_EQ(pixelsShowingThrough(), 0);
    }
    cloud.Play("Out");
    stage.Step(1);
    EXPECT_THAT(Drawn().Batches(), IsEmpty());
  }
}

}  // namespace
}  // namespace engine
