#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/window/window.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

class WindowEvents : public testing::Test {
 protected:
  WindowEvents() { window.PollEvents(); }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }

  static void Finger(Uint32 type, SDL_FingerID id, float x) {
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
  SDL_HideWindow(native);
  hears(Kind::Hidden);
  EXPECT_FALSE(window.Present(frame));
  SDL_ShowWindow(native);
  hears(Kind::Shown);
  EXPECT_TRUE(window.Present(frame));
}

}  // namespace
}  // namespace engine
