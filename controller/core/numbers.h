/// Conversions that C++ leaves undefined at their edges, and range tests that cannot overflow.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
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

/// The index, from 0, of the entry that `number` names in a table of `size` entries numbered from 1; none where it
/// names no entry. Nothing overflows, whatever the types: the number to use wherever one read from outside picks an
/// entry, in place of `number - 1`.
constexpr std::optional<std::size_t> index_from_one(std::integral auto number, std::integral auto size) {
  if (std::cmp_less(number, 1) || std::cmp_greater(number, size)) return std::nullopt;
  return static_cast<std::size_t>(number) - 1;
}

/// The same for the number of an entry as its key writes it ("data_12", "I[12]"): plain decimal digits, without a
/// sign, a leading zero, a decimal point or an exponent. Anything else names no entry, so that no two keys name one.
constexpr std::optional<std::size_t> index_from_one(std::string_view digits, std::size_t size) {
  if (digits.empty() || digits.front() == '0') return std::nullopt;
  std::size_t number = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + static_cast<std::size_t>(digit - '0');
    if (number > size) return std::nullopt;
  }
  return number - 1;
}

/// The `count` elements from `first` on lie within `size`.
constexpr bool valid_range(std::int64_t first, std::int64_t count, std::int64_t size) {
  return first >= 0 && count >= 0 && first <= size && count <= size - first;
}

}  // namespace tesmar
