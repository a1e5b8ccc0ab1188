#pragma once

#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that is drawn in its object's rectangle, and that may take touches there.
class Graphic : public Component {
 public:
  Color color = kWhite;
  bool takesTouches = false;

  /// Whatever is drawn is to be faded by `placed.opacity`.
  virtual void Draw(DrawList& list, const Placed& placed) = 0;

  /// Whether `point`, in the object's own space, lies on this graphic.
  virtual bool HitTest(Vec2 point, const Rect& rect) const { return rect.Contains(point); }

  Graphic* AsGraphic() final { return this; }
};

/// Takes touches and shows nothing.
class TouchArea : public Graphic {
 public:
  /// Reaches `margin` beyond the object's rectangle on every side.
  explicit TouchArea(Vec2 margin = {}) : margin_(margin) { takesTouches = true; }

  void Draw(DrawList&, const Placed&) override {}
  bool HitTest(Vec2 point, const Rect& rect) const override {
    return Rect{rect.min - margin_, rect.max + margin_}.Contains(point);
  }

 private:
  Vec2 margin_;
};

}  // namespace engine
