#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The eased progress at `t`: 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

/// The ease that is spelled as its enumerator is, such as "OutBack".
std::optional<Ease> EaseNamed(std::string_view name);

/// A smooth line through keys, level at the first and last and wherever it turns around.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  /// `keys` in order of time. With none, the curve is the straight line from 0 to 1.
  Curve(std::initializer_list<Key> keys = {}) : keys_(keys) {}

  float Evaluate(float time) const;

 private:
  float SlopeAt(std::size_t index) const;

  std::vector<Key> keys_;
};

}  // namespace engine
