/*
 * Checks the order in which scenes, components, routines, tweens and input events act, and the
 * values they lead to. Probe writes its hooks into a string that a test reads and empties with
 * Told, so one comparison covers both what ran and in which order. Other tests set up anchors,
 * sequences or pointer moves, step the stage and compare with values worked out by hand.
 */
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "support/stage_test.h"

namespace engine {
namespace {

using support::IsAt;

/// Writes its hooks into a shared story.
class Probe : public Component {
 public:
  explicit Probe(std::string& story) : story_(story) {}

  Routine Count(int steps) {
    for (int i = 0; i < steps; ++i) {
      Tell(std::to_string(i));
      co_await Seconds(0.5f);
    }
  }

  Routine CountThenVanish() {
    co_await Count(2);
    co_await tween::Scale(*this, 0, 0.25f);
    // Destroy switches the object off at once but ends it later: last is still told, between off
    // and end, and the wait for the next frame does not return.
    object().Destroy();
    Tell("last");
    co_await NextFrame();
    Tell("never");
  }

 protected:
  void Awake() override { Tell("awake"); }
  void OnEnable() override { Tell("on"); }
  void Start() override { Tell("start"); }
  void OnDisable() override { Tell("off"); }
  void OnDestroy() override { Tell("end"); }
  void OnApplicationPause(bool paused) override { Tell(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { Tell(focused ? "focus" : "blur"); }
  void OnApplicationQuit() override { Tell("quit"); }

 private:
  void Tell(const std::string& what) { story_ += object().name + "." + what + " "; }

  std::string& story_;
};

struct Story {
  std::string Told() { return std::exchange(story, {}); }
  std::string story;
};

// The order of the bases matters: StageTest is destroyed first, and the probes it then ends still
// write into the string of Story.
class SceneTest : public Story, public support::StageTest {};

TEST_F(SceneTest, AHeldBackSceneWakesWholeAndOnlyKeptObjectsSurvive) {
  Scene().AddChild("old").Add<Probe>(story);
  Scene().AddChild("kept").Add<Probe>(story).object().KeepAcrossScenes();
  stage.RegisterScene("Home", [&](Object& root) {
    root.AddChild("a").Add<Probe>(story).object().AddChild("b").Add<Probe>(story);
    root.AddChild("hidden").Add<Probe>(story).SetActive(false);
  });
  Step();
  Told();

  const auto load = stage.LoadScene("Home");
  load->allowSceneActivation = false;
  Wait(1);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_EQ(Told(), "");

  load->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(load->isDone);
  // The old scene ends before the new one wakes, and each hook runs through the whole new tree
  // before the next begins. The kept object is silent, and the hidden one, switched off while the
  // scene was built, is not even woken.
  EXPECT_EQ(Told(), "old.off old.end a.awake b.awake a.on b.on a.start b.start ");

  stage.Send({.kind = InputEvent::Kind::Hidden});
  stage.Send({.kind = InputEvent::Kind::FocusLost});
  Step();
  EXPECT_EQ(Told(), "a.pause b.pause kept.pause a.blur b.blur kept.blur ");
  EXPECT_THROW(stage.LoadScene("Nowhere"), std::invalid_argument);
}

TEST(Stage, QuittingIsHeardByEveryLiveComponentBeforeTheTreeEnds) {
  Story story;
  {
    Context context;
    Stage stage;
    stage.Scene().AddChild("a").Add<Probe>(story.story);
    stage.Scene().AddChild("idle").Add<Probe>(story.story).SetActive(false);
    stage.Send({.kind = InputEvent::Kind::Quit});
    stage.Step(0.1f);
    EXPECT_TRUE(stage.Quitting());
    // Discards all that was told so far, so the quit hook expected below must come from the
    // stage's destruction, not from the step that took the event.
    story.Told();
  }
  EXPECT_EQ(story.Told(), "a.quit a.off a.end ");
}

TEST_F(SceneTest, RoutinesNestAndEndWithTheirObject) {
  Handle<Probe> probe = Scene().AddChild("p").Add<Probe>(story);
  Step();
  Told();

  // Tells at 0 and 0.5 seconds; switching the object off ends the routine, and switching it on
  // again does not resume it.
  const RoutineHandle counting = probe->StartRoutine(probe->Count(9));
  Wait(0.5f);
  probe->SetActive(false);
  probe->SetActive(true);
  Wait(2);
  EXPECT_FALSE(counting.IsActive());
  EXPECT_EQ(Told(), "p.0 p.1 p.off p.on ");

  probe->StartRoutine(probe->CountThenVanish());
  Wait(1.2f);
  EXPECT_TRUE(probe);
  Wait(1);
  EXPECT_EQ(Told(), "p.0 p.1 p.off p.last p.end ");
  EXPECT_FALSE(probe);
}

TEST_F(SceneTest, AnObjectMayBeDestroyedByItsOwnTweenOrEvent) {
  Handle<Object> moving = Scene().AddChild("moving");
  tween::LocalMove(moving, {100, 0}, 1)
      .OnUpdate([&] {
        moving->Destroy();
        moving->Destroy();
      })
      .OnComplete([&] { story += "completed"; });

  Handle<Button> button = Scene().AddChild("button", {.size = {100, 100}}).Add<Button>();
  button->object().Add<TouchArea>();
  button->onClick.Subscribe(*button, [&] { button->object().Destroy(); });
  Tap({0, 0});
  Wait(2);
  EXPECT_FALSE(moving);
  EXPECT_FALSE(button);
  EXPECT_EQ(story, "");
  EXPECT_EQ(stage.Tweens().Count(), 0u);
}

TEST_F(SceneTest, AnchorsFollowTheScreenAndReparentingKeepsThePlace) {
  Object& bar = Scene().AddChild("bar", {{0, -10}, {-40, 100}, anchor::kAlongTop, {0.5f, 1}});
  stage.Send({.kind = InputEvent::Kind::Resized, .point = {360, 800}});
  Step();
  // 360 by 800 becomes a canvas of 720 by 1600: the bar is 720 - 40 = 680 wide and hangs 10 below
  // the top edge at 800.
  EXPECT_THAT(bar.Size(), IsAt(680, 100));
  EXPECT_THAT(bar.WorldPosition(), IsAt(0, 790));

  Object& zoomed = Scene().AddChild("zoomed", {.at = {50, 50}});
  zoomed.SetScale(2);
  zoomed.rotation = 90;
  // A corner, unlike the object's position, also moves when scale or rotation is not made up for,
  // and the new parent has both.
  const Vec2 corner = bar.ToWorld(bar.LocalRect().min);
  bar.SetParent(zoomed);
  EXPECT_THAT(bar.ToWorld(bar.LocalRect().min), IsAt(corner.x, corner.y));
}

TEST(Canvas, MatchesTheReferenceWidthHeightOrWhicheverKeepsItAllInView) {
  const std::pair<std::optional<float>, Vec2> cases[] = {
      {std::nullopt, {1440, 1280}}, {0, {720, 640}}, {1, {1440, 1280}}, {0.5f, {1018.23f, 905.1f}}};
  // Against a reference of 720 by 1280 the width is scaled by 2 and the height by 1. Zero takes
  // the 2, one takes the 1, and a half takes the square root of 2: 1440 / 1.414 = 1018.23. Without
  // a value the smaller factor is used, which shows more.
  for (const auto& [match, size] : cases) {
    const Canvas wide{.matchWidthOrHeight = match, .screenSize = {1440, 1280}};
    EXPECT_NEAR(wide.Size().x, size.x, 0.1) << match.value_or(-1);
    EXPECT_NEAR(wide.Size().y, size.y, 0.1) << match.value_or(-1);
    EXPECT_THAT(wide.FromScreen(wide.ToScreen({100, -50})), IsAt(100, -50));
  }
}

TEST_F(SceneTest, ASequenceReadsStartValuesLateAndCarriesLeftoverTime) {
  Object& object = Scene().AddChild("object");
  object.SetActive(false);
  const Tween sequence = Sequence(object)
                             .Append(tween::AnchorMoveX(object, 100, 1))
                             .Join(tween::AnchorMoveY(object, 10, 0.5f).SetDelay(0.5f))
                             .AppendCallback([&] { story += "middle "; })
                             .Append(tween::AnchorMoveX(object, 200, 1).SetEase(Ease::Linear))
                             .SetLoops(2)
                             .OnComplete([&] { story += "done"; });
  stage.Step(0.25f);
  object.anchoredPosition.y = 2;
  stage.Step(0.5f);
  // At 0.75 x is 1 - 0.25 * 0.25 of the way to 100. The joined tween began at 0.5, when y was
  // already 2, and is half through its time: 2 + 8 * 0.75 = 8.
  EXPECT_THAT(object.anchoredPosition, IsAt(93.75, 8));
  stage.Step(0.5f);
  EXPECT_THAT(object.anchoredPosition, IsAt(125, 10));
  stage.Step(1.25f);
  // Half a second into the second loop, x has set out from 0 again and not from 200.
  EXPECT_NEAR(object.anchoredPosition.x, 75, 0.01);
  stage.Step(9);
  EXPECT_EQ(object.anchoredPosition.x, 200);
  EXPECT_EQ(story, "middle middle done");
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SceneTest, TweensYoyoBlendAndSkipTheirCompletionWhenKilled) {
  Object& object = Scene().AddChild("object");
  tween::BlendableScaleBy(object, 1, 1);
  tween::BlendableScaleBy(object, 0.5f, 0.5f);
  const Tween swing = tween::Rotate(object, 40, 1)
                          .SetEase(Curve{{0, 0}, {1, 1}})
                          .SetLoops(4, LoopType::Yoyo)
                          .OnComplete([&] { story += "done"; });
  Wait(1.75f);
  swing.Kill();
  Wait(5);
  EXPECT_THAT(object.scale, IsAt(2.5, 2.5));
  // After 1.75 seconds the swing is on its way back with a quarter left. The curve is flat at both
  // ends, so that gives 3 / 16 - 2 / 64 = 0.15625 of 40. Kill leaves it there.
  EXPECT_NEAR(object.rotation, 6.25, 0.01);
  EXPECT_EQ(story, "");
}

TEST(Ease, NamesLeadToTheirShapes) {
  const std::pair<const char*, float> atThreeQuarters[] = {
      {"Linear", 0.75f},    {"InQuad", 0.5625f},    {"InOutCubic", 0.9375f}, {"OutSine", 0.9239f},
      {"OutBack", 1.0641f}, {"OutBounce", 0.9727f}, {"OutElastic", 1.0055f}};
  for (const auto& [name, value] : atThreeQuarters) {
    EXPECT_NEAR(Evaluate(EaseNamed(name).value(), 0.75f), value, 1e-3) << name;
  }
  EXPECT_FALSE(EaseNamed("Wobble"));
}

class SidewaysDrag : public Component, public DragHandler {
 public:
  bool AcceptsDrag(Vec2 movement) const override { return movement.y == 0; }
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override { distance += event.delta.x; }
  void OnEndDrag(const PointerEvent&) override {}

  float distance = 0;
};

TEST_F(SceneTest, TapsRiseFromTheTopmostGraphicUnlessClippedDraggedOrDoubled) {
  Object& list = Scene().AddChild("list", {.size = {200, 200}});
  list.clipsChildren = true;
  const auto& drag = list.Add<SidewaysDrag>();
  for (const char* name : {"under", "over"}) {
    Object& object = list.AddChild(name);
    object.AddChild("face", {.size = {400, 100}}).Add<TouchArea>();
    object.Add<Button>().onClick.Subscribe(list, [this, name] { story += name; });
  }

  Tap({0, 0});
  Tap({5, 5});
  EXPECT_EQ(Told(), "over");
  Wait(1);

  // The face reaches 200 units out, but the list clips it at 100.
  Tap({150, 0});
  Press({0, 0});
  MoveTo({30, 0});
  MoveTo({50, 0});
  Release({50, 0});
  EXPECT_EQ(Told(), "");
  EXPECT_EQ(drag.distance, 50);

  // The list refuses a movement straight up, so the press stays a tap.
  Press({0, 0});
  MoveTo({0, 30});
  Release({0, 30});
  EXPECT_EQ(Told(), "over");
}

}  // namespace
}  // namespace engine
