/*
 * Advances a 64-bit state by a fixed step and scrambles it, and derives whole and real draws from
 * those same bits.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/context.h"

namespace engine {

std::uint64_t Random::NextBits() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Widened before subtracting: from -2000000000 to 2000000000 the span is 4000000000, which
  // overflows an `int`.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Range(float low, float high) {
  return low + (high - low) * static_cast<float>(NextDouble());
}

// The 53 bits kept fit a double exactly, so the largest result is just below 1.
double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

SeedSource::SeedSource()
    : random(std::uint64_t{std::random_device()()} << 32 | std::random_device()()) {}

Random& SharedRandom() { return AppLocal<SeedSource>().random; }

}  // namespace engine
