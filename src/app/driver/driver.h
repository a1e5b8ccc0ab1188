#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/options.h"
#include "engine/core/event.h"

namespace engine {
class Object;
class Window;
struct InputEvent;
}  // namespace engine

namespace pellora {

class Application;

/// Something that the driver was asked to do and could not. The game is none the worse for it.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Runs the application with no window, a frame at a time, and plays it through real input. Time
/// stands still between calls, the time zone is UTC, and the same seed and calls replay a run.
/// Names and points are as in shown_objects.h. Every piece of input takes one frame.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr double kPatience = 30;  ///< The seconds that a wait is given by default.
  static constexpr double kDragSeconds = 0.25;

  /// Launches the game up to its first scene. `prepare` runs just before, once the services exist.
  explicit Driver(Options options, const Action& prepare = {});

  /// Quits, as closing the window does.
  ~Driver();

  /// Whether the game itself has asked to quit.
  bool Quitting() const;

  // Time

  /// Raised around the game's own share of each frame.
  Event<> FrameBegins;
  Event<> FrameEnded;

  /// Runs one frame, which lasts as long as `frames` do on a machine that keeps up.
  void Step(int frames = 1);
  void Wait(double seconds);

  /// Runs until `condition` holds, and tells whether it did in time.
  bool RunUntil(const std::function<bool()>& condition, double seconds = kPatience);

  /// Runs until the object is shown. Throws `DriverError` when it is not in time.
  Object& Until(std::string_view name, double seconds = kPatience);

  /// Moves the wall clock alone; the game notices in its next frame.
  void ShiftClock(double seconds);

  // Input

  /// Taps the object's centre, whatever covers it. Throws `DriverError` when it is not shown.
  void Tap(std::string_view name);
  void Tap(Vec2 point);

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Drag(Vec2 from, Vec2 to, double seconds = kDragSeconds);

  /// Turns the wheel over `point`; positive is away from the player.
  void Wheel(Vec2 point, float notches);

  /// Presses a key by its name: "R", "Return", "Backspace", "F12".
  void Key(std::string name);
  void Type(std::string text);

  // The window

  void Resize(Vec2 size);

  /// While the window is hidden only the wall clock moves.
  void Hide();
  void Show();

  // Looking

  /// The player state as a save would write it now, as JSON.
  std::string Player() const;

  /// Writes the frame as a PNG. Throws `DriverError`.
  void Shot(const std::string& file);

  /// From now on really draws one frame in so many, off screen; 0 draws none.
  void DrawEvery(int frames) { drawEvery_ = frames; }

 private:
  Window& OffscreenWindow();
  void Send(InputEvent event);

  std::unique_ptr<Application> application_;
  std::unique_ptr<Window> window_;  ///< Opened by the first picture.
  std::int64_t frames_ = 0;
  int drawEvery_ = 0;
  Vec2 pointer_;
};

}  // namespace pellora
