/*
 * Times one call of the given work in milliseconds, on a clock that never steps back.
 */
#pragma once

#include <chrono>

namespace bench {

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace bench
