/*
 * Drives a windowless stage from a test by turning canvas points into screen-space pointer events.
 * Press, MoveTo and Release all go through Point, which steps one frame after sending, so a Tap
 * spans two frames.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace support {

/// An empty 720x1280 stage with no window, stepped by hand. Points are on the canvas.
class StageTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  StageTest() { engine::log::Reset(); }

  engine::Object& Scene() { return stage.Scene(); }

  void Step() { stage.Step(kFrame); }

  // Rounds to whole frames: 0.5 seconds is 30 steps, and less than half a frame is none.
  void Wait(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
  }

  void Press(engine::Vec2 point) { Point(engine::InputEvent::Kind::PointerDown, point); }
  void MoveTo(engine::Vec2 point) { Point(engine::InputEvent::Kind::PointerMove, point); }
  void Release(engine::Vec2 point) { Point(engine::InputEvent::Kind::PointerUp, point); }

  void Tap(engine::Vec2 point) {
    Press(point);
    Release(point);
  }

  // Declared before the stage so that it exists first and is destroyed last.
  engine::Context context;
  engine::Stage stage;

 private:
  void Point(engine::InputEvent::Kind kind, engine::Vec2 point) {
    stage.Send({.kind = kind, .point = stage.canvas.ToScreen(point)});
    Step();
  }
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

}  // namespace support
