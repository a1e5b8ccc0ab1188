#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

// Counts and times come from saves, servers and remote configuration, so arithmetic on them stops
// at the limits of the type instead of wrapping.
namespace pellora {

template <std::signed_integral T>
constexpr T SaturatingSum(T value, std::int64_t amount) {
  T sum = 0;
  if (!__builtin_add_overflow(value, amount, &sum)) return sum;
  return amount < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingDifference(T value, std::int64_t amount) {
  T difference = 0;
  if (!__builtin_sub_overflow(value, amount, &difference)) return difference;
  return amount < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingProduct(T value, std::int64_t factor) {
  T product = 0;
  if (!__builtin_mul_overflow(value, factor, &product)) return product;
  return (value < 0) != (factor < 0) ? std::numeric_limits<T>::min()
                                     : std::numeric_limits<T>::max();
}

/// `count += amount`.
constexpr void AddTo(int& count, std::int64_t amount) { count = SaturatingSum(count, amount); }

/// `value` without its fraction.
constexpr int SaturatingInt(double value) {
  if (value >= INT32_MAX) return INT32_MAX;
  return value > INT32_MIN ? static_cast<int>(value) : INT32_MIN;
}

}  // namespace pellora
