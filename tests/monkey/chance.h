#pragma once

#include <initializer_list>
#include <numeric>
#include <vector>

#include "engine/core/random.h"
#include "platform/engine_names.h"

namespace pellora::monkey {

inline bool Percent(Random& random, int chance) { return random.Next(100) < chance; }

template <class T>
T OneOf(Random& random, std::initializer_list<T> choices) {
  return choices.begin()[random.Next(static_cast<int>(choices.size()))];
}

/// An index into `weights`, which must not be empty, as likely as its weight.
inline std::size_t Weighted(Random& random, const std::vector<double>& weights) {
  double left = random.NextDouble() * std::accumulate(weights.begin(), weights.end(), 0.0);
  std::size_t index = 0;
  while (index + 1 < weights.size() && (left -= weights[index]) >= 0) ++index;
  return index;
}

}  // namespace pellora::monkey
