#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/driver/driver.h"
#include "bench/bare_sdl_loop.h"
#include "engine/window/window.h"

namespace pellora {

/// Really draws every frame of a driven game, in the game's own window, and times it from its input
/// to its last pixel.
class FrameMeter : public Tracked {
 public:
  /// `withBareLoop` has the bare loop of 300 quads take turns with the game, so that a busy machine
  /// slows both alike. Its window takes memory, though.
  explicit FrameMeter(bool withBareLoop);

  /// Starts with a first frame that is not timed: that of the real program is measured apart.
  void Watch(Driver& driver);

  /// Prints one line of JSON on the frames since the last report, for tools/measure.mjs. With
  /// PELLORA_SLOW_FRAMES set, a line follows for each frame that took over twice the bare loop,
  /// with the share of the game's step, of listing what to draw and of putting it on the screen.
  void Report(const std::string& screen);

 private:
  struct Times {
    double wall = 0;
    /// Processor time, with that of other threads spread over the cores: about what `wall` would
    /// be with nothing else running.
    double work = 0;
  };

  /// Of one frame's wall time, in milliseconds.
  struct Shares {
    double step = 0;
    double list = 0;
    double present = 0;
  };

  static Times Now();
  static Times Since(const Times& start);

  /// Lists and presents the frame, and tells how long the listing took.
  bool Draw(double* listed = nullptr);
  void EndFrame();

  std::unique_ptr<bench::BareSdlLoop> bare_;  ///< First, to take none of the window's reserve.
  Window window_;
  DrawList frame_;
  Times start_;
  std::vector<Times> frames_;
  std::vector<Shares> shares_;
  std::vector<Times> bareFrames_;
  int drawn_ = 0;
};

}  // namespace pellora
