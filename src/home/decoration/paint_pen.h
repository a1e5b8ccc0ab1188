#pragma once

#include <string>

#include "engine/rig/rig.h"
#include "foundation/pools/base_pool.h"

namespace pellora {

/// A brush that paints one stroke and then goes back to its pool.
class PaintPen : public Component {
 public:
  /// The name of the stroke that comes closest to `paint`.
  static std::string ColorNameFor(Color paint);

  Handle<Rig> skeleton;
  std::string colorName;
  Event<> Completed;

  /// Plays the stroke of that colour.
  void SetColorName(std::string name);
  void ResetDefaults() { skeleton->ClearTrack(0); }

 private:
  void Build() override { skeleton = object().Add<Rig>("rigs/paint_pen"); }
  void OnEnable() override { object().SetScale(1); }
};

class PoolPaintPen : public BasePool<PaintPen> {
 public:
  PoolPaintPen();

 private:
  void ResetObjectDefaults(PaintPen& pen) override { pen.ResetDefaults(); }
};

}  // namespace pellora
