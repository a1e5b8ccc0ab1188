#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

struct TweenState;

/// Keeps the running tweens and moves them on.
class TweenPlayer {
 public:
  void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
  void KillAllOf(const Tracked& owner);
  void Update(float seconds);

  std::size_t Count() const { return tweens_.size(); }

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
