/*
 * Plays the game one frame at a time on a clock that it moves itself. Input goes to the stage and
 * is followed by a frame, so when a call returns the game has already handled it. Waits are
 * counted in frames, not in real time, and repeat that same step. Pictures are drawn from the
 * stage's present state into an off-screen window, which is opened when first needed and then
 * kept.
 */
#include "app/driver/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/application.h"
#include "app/driver/shown_objects.h"
#include "app/game_window.h"
#include "engine/core/clock.h"
#include "engine/core/main_thread.h"
#include "engine/window/window.h"
#include "state/prefs/player_pref.h"

namespace pellora {
namespace {

using Kind = InputEvent::Kind;

// Rounds to the nearest frame: 0.25 s is 15 frames, while 0.008 s is none, so such a wait returns
// at once.
std::int64_t FramesIn(double seconds) { return std::llround(seconds * Driver::kFramesPerSecond); }

// Rounds down, so 1, 2 and 3 frames give 16, 33 and 50 ms. `Step` advances the clock by the
// differences, 16, 17 and 17, and no fraction is lost over a long run.
std::int64_t MillisecondsIn(std::int64_t frames) {
  return frames * kMsPerSecond / Driver::kFramesPerSecond;
}

}  // namespace

Driver::Driver(Options options, const Action& prepare) {
  // With no time given, the real clock is read once, here.
  if (!options.now) options.now = Clock().Now();
  application_ = std::make_unique<Application>(options);
  if (prepare) prepare();
  // The first frame takes no time and bypasses `Driver::Step`, so it is not counted in `frames_`
  // and raises neither frame event.
  application_->stage.Step(0);
}

Driver::~Driver() = default;

bool Driver::Quitting() const { return application_->stage.Quitting(); }

void Driver::Step(int frames) {
  // Work on other threads always ends within one frame here, whatever the machine's speed.
  MainThread().WaitForBackground();

  // A frame is no whole number of milliseconds; counting from the start keeps the sum exact.
  frames_ += frames;
  WallClock().Advance(MillisecondsIn(frames_) - MillisecondsIn(frames_ - frames));

  Stage& stage = application_->stage;
  FrameBegins.Raise();
  // Several frames become one longer step of the stage, not several short ones. A paused stage
  // gets no time, although the wall clock has already moved.
  stage.Step(stage.Paused() ? 0 : static_cast<float>(frames) / kFramesPerSecond);

  if (drawEvery_ > 0 && stage.FrameCount() % drawEvery_ == 0 && !stage.Paused()) {
    DrawList frame;
    stage.Draw(frame);
    // Unlike presenting off screen, reading back makes the graphics driver finish the frame.
    OffscreenWindow().Capture(frame);
  }
  FrameEnded.Raise();
}

void Driver::Wait(double seconds) {
  for (auto left = FramesIn(seconds); left > 0; --left) Step();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last, so it can succeed
  // even with 0 s to wait.
  for (auto left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

Object& Driver::Until(std::string_view name, double seconds) {
  if (!RunUntil([name] { return shown::Named(name) != nullptr; }, seconds)) {
    throw DriverError(fmt::format("{} was not shown within {} s", name, seconds));
  }
  // No frame has run since the condition held, so the object is still there to be found.
  return *shown::Named(name);
}

void Driver::ShiftClock(double seconds) {
  WallClock().Advance(std::llround(seconds * kMsPerSecond));
}

void Driver::Tap(std::string_view name) {
  const Object* object = shown::Named(name);
  if (!object) throw DriverError(fmt::format("{} is not shown", name));
  Tap(shown::CentreOf(*object));
}

// Takes two frames, one for each half of the tap.
void Driver::Tap(Vec2 point) {
  Press(point);
  Release();
}

// The point is remembered because a release is sent without one and happens wherever the pointer
// was last.
void Driver::Press(Vec2 point) { Send({.kind = Kind::PointerDown, .point = pointer_ = point}); }

void Driver::Move(Vec2 point) { Send({.kind = Kind::PointerMove, .point = pointer_ = point}); }

void Driver::Release() { Send({.kind = Kind::PointerUp, .point = pointer_}); }

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  // At least one move is made, so that even a drag of 0 s reaches `to`. The default 0.25 s gives
  // 15 moves, and 17 frames with the press and release.
  const auto steps = std::max<std::int64_t>(FramesIn(seconds), 1);
  for (std::int64_t step = 1; step <= steps; ++step) {
    Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  Release();
}

void Driver::Wheel(Vec2 point, float notches) {
  Send({.kind = Kind::Wheel, .point = point, .wheel = {0, notches}});
}

void Driver::Key(std::string name) {
  // Every key's name begins with a capital, which callers need not know.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  Send({.kind = Kind::KeyDown, .text = std::move(name)});
}

void Driver::Type(std::string text) { Send({.kind = Kind::TextInput, .text = std::move(text)}); }

void Driver::Resize(Vec2 size) {
  // The size is checked as given and rounded to whole pixels afterwards.
  if (!IsWindowSize(size)) throw DriverError(fmt::format("no window is {}x{}", size.x, size.y));
  Send({.kind = Kind::Resized, .point = {std::round(size.x), std::round(size.y)}});
}

void Driver::Hide() {
  // Sent straight to the stage, without a frame, so that both events are handled in the same one.
  // `Show` does likewise.
  application_->stage.Send({.kind = Kind::FocusLost});
  Send({.kind = Kind::Hidden});
}

void Driver::Show() {
  application_->stage.Send({.kind = Kind::Shown});
  Send({.kind = Kind::FocusGained});
}

std::string Driver::Player() const { return ToJsonText(PlayerPref::Instance()); }

void Driver::Shot(const std::string& file) {
  Stage& stage = application_->stage;
  DrawList frame;
  // Draws without stepping, so taking a picture does not move the game on.
  stage.Draw(frame);

  std::shared_ptr<Texture> picture;
  try {
    picture = OffscreenWindow().Capture(frame);
  } catch (const std::runtime_error& error) {
    // A window that failed to capture is dropped, and the next picture opens a new one.
    window_.reset();
    throw DriverError(error.what());
  }
  if (!picture || !picture->SavePng(file)) throw DriverError("cannot write " + file);
}

Window& Driver::OffscreenWindow() {
  const Vec2 size = application_->stage.canvas.screenSize;
  if (!window_) {
    WindowOptions options = GameWindowOptions(size, /*offscreen=*/true);
    if (drawEvery_ == 0) options.reservedBytes = 0;  // A picture is in no hurry.
    window_ = std::make_unique<Window>(options);
  }
  // The game's screen may have changed size since the last picture.
  if (window_->PixelSize() != size) window_->Resize(size);
  return *window_;
}

void Driver::Send(InputEvent event) {
  application_->stage.Send(std::move(event));
  Step();
}

}  // namespace pellora
