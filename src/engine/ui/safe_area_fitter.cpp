/*
 * Stretches its object over the parent, then offsets the edges by the differences between the
 * canvas and its safe area.
 */
#include "engine/ui/safe_area_fitter.h"

#include "engine/scene/stage.h"

namespace engine {

void SafeAreaFitter::Fit() {
  const Canvas& canvas = Stage::Current().canvas;
  const Rect whole = Rect::Around({}, canvas.Size());
  const Rect safe = canvas.SafeArea();
  object().anchors = anchor::kFill;
  object().SetOffsets(safe.min - whole.min, safe.max - whole.max);
}

}  // namespace engine
