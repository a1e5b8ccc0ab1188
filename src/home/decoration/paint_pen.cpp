/*
 * Picks the stroke nearest in hue to a paint and plays it on a pen. The end of the animation
 * returns the pen to its pool.
 */
#include "home/decoration/paint_pen.h"

#include <algorithm>
#include <cmath>

#include "foundation/pools/pool_manager.h"

namespace pellora {
namespace {

constexpr int kPooledPens = 2;

struct Stroke {
  const char* name;
  float hue;
};

constexpr Stroke kStrokes[] = {{"Red", 0},    {"Orange", 28},  {"Yellow", 48}, {"Green", 120},
                               {"Blue", 205}, {"Purple", 270}, {"Pink", 335}};

/// In degrees from red.
float HueOf(Color paint) {
  // Green (0, 1, 0) gives atan2(1.73, -1), which is 120 degrees; blue gives -120. Greys give 0 and
  // so count as red.
  return kDegreesPerRadian *
         std::atan2(std::sqrt(3.0f) * (paint.g - paint.b), 2 * paint.r - paint.g - paint.b);
}

}  // namespace

std::string PaintPen::ColorNameFor(Color paint) {
  const auto distance = [hue = HueOf(paint)](const Stroke& stroke) {
    // The remainder measures the short way round the circle: from hue -10, Pink at 335 is 15 away,
    // not 345.
    return std::abs(std::remainder(stroke.hue - hue, 360.0f));
  };
  return std::ranges::min_element(kStrokes, {}, distance)->name;
}

void PaintPen::SetColorName(std::string name) {
  colorName = std::move(name);
  skeleton->Play(colorName, {.onComplete = [this] {
                   // Raised before the pen is freed, while it is still the listener's to use.
                   Completed.Raise();
                   PoolManager::Instance->poolPaintPen->Free(*this);
                 }});
}

PoolPaintPen::PoolPaintPen()
    : BasePool(
          "PaintPen", [](Object& pen) { pen.Add<PaintPen>(); }, kPooledPens) {}

}  // namespace pellora
