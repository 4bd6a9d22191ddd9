/// Conversions that C++ leaves undefined at their edges, and range tests that cannot overflow.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace tesmar {

/// Truncates towards zero and stops at the limits of T. NaN gives 0.
template <std::integral T>
constexpr T saturate(double value) {
  using Limits = std::numeric_limits<T>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<T>(value);
}

template <std::integral T, std::integral From>
constexpr T saturate(From value) {
  using Limits = std::numeric_limits<T>;
  if (std::cmp_less(value, Limits::min())) return Limits::min();
  return std::cmp_greater(value, Limits::max()) ? Limits::max() : static_cast<T>(value);
}

/// 0 <= index < size, whatever their signedness.
constexpr bool valid_index(std::integral auto index, std::integral auto size) {
  return std::cmp_greater_equal(index, 0) && std::cmp_less(index, size);
}

/// The `count` elements from `first` on lie within `size`.
constexpr bool valid_range(std::int64_t first, std::int64_t count, std::int64_t size) {
  return first >= 0 && count >= 0 && first <= size && count <= size - first;
}

}  // namespace tesmar
