/*
 * Pushes raw events into SDL's queue and checks what an offscreen window makes of them: which
 * become input events, which are dropped, and when a frame is drawn. PollEvents is both the reader
 * of the results and the step that lets the window take note of being hidden, shown or exposed, so
 * it has to run before Present is asked again. The last test runs the whole frame loop, with an
 * image in the scene that hides the window, counts the frames and ends the loop.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/context.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/window/frame_loop.h"
#include "engine/window/window.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

class WindowEvents : public testing::Test {
 protected:
  // Empties the queue of what creating the window put there, so that a test hears only its own
  // events.
  WindowEvents() { window.PollEvents(); }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }

  static void Finger(Uint32 type, SDL_FingerID id, float x) {
    // SDL gives finger positions as fractions of the window, so an x of 0.25 in this window of 100
    // by 200 is pixel 25.
    Push({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5f}});
  }

  static void MouseDown(Uint32 device, Uint8 button) {
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = device, .button = button, .x = 7}});
  }

  Window window{{.size = Vec2{100, 200}, .offscreen = true}};
};

TEST_F(WindowEvents, EachFingerIsAPointerOfItsOwnAndIsNotHeardTwice) {
  Finger(SDL_FINGERDOWN, 900, 0.25f);
  MouseDown(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
  Finger(SDL_FINGERDOWN, 0, 0.5f);
  Finger(SDL_FINGERUP, 900, 0.75f);
  Finger(SDL_FINGERMOTION, 900, 0.75f);
  MouseDown(0, SDL_BUTTON_RIGHT);
  MouseDown(0, SDL_BUTTON_LEFT);

  std::vector<std::tuple<Kind, int, float>> heard;
  for (const InputEvent& event : window.PollEvents()) {
    heard.emplace_back(event.kind, event.pointer, event.point.x);
  }
  // Finger 900 was first and is pointer 1; finger 0 is pointer 2, because an id of zero is still a
  // finger, and the mouse keeps pointer 0. Four events remain of seven: the press SDL derives from
  // a touch, the motion after the finger was lifted and the right button are left out.
  const decltype(heard) expected = {{Kind::PointerDown, 1, 25},
                                    {Kind::PointerDown, 2, 50},
                                    {Kind::PointerUp, 1, 75},
                                    {Kind::PointerDown, 0, 7}};
  EXPECT_EQ(heard, expected);
}

TEST_F(WindowEvents, AHiddenWindowDrawsNothingAndAnUncoveredOneDrawsAgain) {
  DrawList frame;
  ASSERT_TRUE(window.Present(frame));
  Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}});
  window.PollEvents();
  EXPECT_TRUE(window.Present(frame));

  SDL_Window* const native = SDL_GL_GetCurrentWindow();
  const auto hears = [&](Kind kind) {
    EXPECT_THAT(window.PollEvents(), testing::Contains(testing::Field(&InputEvent::kind, kind)));
  };
  // SDL only queues the change here; the window learns of it in the poll within hears, which is
  // why each Present comes after one.
  SDL_HideWindow(native);
  hears(Kind::Hidden);
  EXPECT_FALSE(window.Present(frame));
  SDL_ShowWindow(native);
  hears(Kind::Shown);
  EXPECT_TRUE(window.Present(frame));
}

/// Hides the window, and shows it again once the wall clock has run on.
class HiddenSpell : public Image {
 public:
  static constexpr int kMilliseconds = 600;

  int hiddenFrames = 0;
  int hiddenDraws = 0;
  float hiddenGameSeconds = 0;
  float firstStepBack = 0;

  void Update() override {
    Stage& stage = Stage::Current();
    // Zero means that the window has not been hidden yet. The first update hides it, the paused
    // ones count and wait for the time to come, and the first one that is no longer paused records
    // its step and quits.
    if (!showAt_) {
      showAt_ = WallClock().Now() + kMilliseconds;
      SDL_HideWindow(SDL_GL_GetCurrentWindow());
    } else if (stage.Paused()) {
      // The frame that hears of it covers time in sight.
      if (++hiddenFrames > 1) hiddenGameSeconds += stage.DeltaTime();
      if (WallClock().Now() >= showAt_) SDL_ShowWindow(SDL_GL_GetCurrentWindow());
    } else {
      firstStepBack = stage.DeltaTime();
      stage.Quit();
    }
  }

  void Draw(DrawList&, const Placed&) override { hiddenDraws += Stage::Current().Paused(); }

 private:
  std::int64_t showAt_ = 0;
};

TEST_F(WindowEvents, WhileHiddenTheLoopOnlyTicksForTheWallClock) {
  Context context;
  context.Provide<Clock>();
  Stage stage;
  const auto& spell = stage.Scene().AddChild("spell", Stretched()).Add<HiddenSpell>();
  RunFrameLoop(stage, window);
  // Within 600 ms a loop at 60 frames a second would make about 36 frames, so at most 8 proves
  // that it slows down while hidden.
  EXPECT_THAT(spell.hiddenFrames, testing::AllOf(testing::Ge(1), testing::Le(8)));
  EXPECT_EQ(spell.hiddenDraws, 0);
  EXPECT_EQ(spell.hiddenGameSeconds, 0);
  EXPECT_EQ(spell.firstStepBack, 0) << "the time out of sight must not be caught up with";
}

}  // namespace
}  // namespace engine
