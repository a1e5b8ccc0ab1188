#pragma once

#include <deque>
#include <string>

#include "engine/gfx/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

struct TrailSettings {
  /// Stretched along the trail with its right edge at the head.
  std::string sprite = "fx/trail";
  bool additive = false;
  float time = 0.3f;  ///< Seconds for which a passed point stays.
  float width = 30;   ///< At the head, in canvas units.
};

/// A ribbon along the way that its object has lately come, narrowing and fading towards the tail.
/// It starts afresh whenever the object is activated.
class TrailRenderer : public Graphic {
 public:
  explicit TrailRenderer(TrailSettings initial = {}) : settings(std::move(initial)) {}

  TrailSettings settings;

  void Clear() { points_.clear(); }

  void Draw(DrawList& list, const Placed& placed) override;

 protected:
  void OnDisable() override { Clear(); }
  void LateUpdate() override;

 private:
  struct Point {
    Vec2 position;  ///< In the world.
    float age = 0;
  };

  Sprite sprite_;
  std::deque<Point> points_;  ///< Oldest first.
};

}  // namespace engine
