#pragma once

#include <cstdint>

namespace engine {

/// A small, fast generator that gives the same numbers for the same seed on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t NextBits();

  /// A whole number from 0 up to but not including `count`; 0 when `count` is not positive.
  int Next(int count) { return Range(0, count); }

  /// A whole number from `low` up to but not including `high`; `low` when there is none.
  int Range(int low, int high);

  /// A real number between `low` and `high`.
  float Range(float low, float high);

  /// A real number from 0 up to but not including 1.
  double NextDouble();

 private:
  std::uint64_t state_;
};

/// Where all of the application's chance comes from. Provide one with a seed to replay a run;
/// otherwise the system seeds it on first use.
class SeedSource {
 public:
  SeedSource();
  explicit SeedSource(std::uint64_t seed) : random(seed) {}

  Random random;
};

/// The application's own generator, for one-off draws.
Random& SharedRandom();

/// A seed for a new generator.
inline std::uint64_t NextSeed() { return SharedRandom().NextBits(); }

}  // namespace engine
