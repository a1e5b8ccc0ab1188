/*
 * Turns linear progress into eased progress. The built-in eases are a table of "in" forms, from
 * which Evaluate mirrors the other forms by arithmetic on the enumerator's number, and EaseNamed
 * counts through the same tables to get from a name to that number. Table order and enumeration
 * order must therefore match. Curve instead interpolates between its keys, with slopes derived
 * from neighbouring keys.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four pieces of one parabola, shifted so that neighbours meet at height 1: at t = 2 / 2.75 the
// second gives 0.25 + 0.75.
float Bounce(float t) {
  constexpr float kSteepness = 7.5625f;
  const auto hop = [t](float middle, float height) {
    const float offset = t - middle / 2.75f;
    return kSteepness * offset * offset + height;
  };
  if (t < 1 / 2.75f) return hop(0, 0);
  if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

/// The "in" form of a family; its other two forms are mirrored from that.
struct Family {
  std::string_view name;
  float (*in)(float);
};

// In the order of the enumeration.
constexpr std::array<Family, 7> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Elastic",
     [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); }},
    {"Bounce", [](float t) { return 1 - Bounce(1 - t); }},
}};
constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are returned outright because some formulas miss them: Expo gives about 0.001 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // Linear has no family, hence the 1. OutBack is 14, so index 13 gives family 4, Back, and form
  // 1, Out.
  const auto index = static_cast<std::size_t>(ease) - 1;
  const auto in = kFamilies[index / kForms.size()].in;
  switch (index % kForms.size()) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      // Each half runs at double speed and half height: InOutQuad gives 0.125 at 0.25 and 0.875 at
      // 0.75.
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> EaseNamed(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  int ease = 1;
  for (const Family& family : kFamilies) {
    for (const std::string_view form : kForms) {
      // "InOutSine" also starts with "In", but the remainder "OutSine" is no family, so the search
      // goes on to the right form.
      if (name.starts_with(form) && name.substr(form.size()) == family.name) return Ease{ease};
      ++ease;
    }
  }
  return std::nullopt;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return time;
  // The first key strictly later than `time`. Keys that share a time are passed together, so
  // `span` below is never zero.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;

  const auto index = static_cast<std::size_t>(next - keys_.begin());
  const Key& from = keys_[index - 1];
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // A cubic Hermite segment: the first term blends the values, the second bends the line to the
  // slopes at both keys without moving its ends.
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (SlopeAt(index - 1) * rest - SlopeAt(index) * t);
}

float Curve::SlopeAt(std::size_t index) const {
  if (index == 0 || index + 1 == keys_.size()) return 0;
  const Key& before = keys_[index - 1];
  const Key& after = keys_[index + 1];
  const float value = keys_[index].value;
  // A peak, a dip or a flat side gets slope 0, which keeps the curve from overshooting the key.
  if ((value - before.value) * (after.value - value) <= 0) return 0;
  return (after.value - before.value) / (after.time - before.time);
}

}  // namespace engine
