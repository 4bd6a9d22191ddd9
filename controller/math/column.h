// The joint vector: one value for each axis of a group (robot, external or base). A plain value, for any thread.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "controller/math/scalar.h"

namespace tesmar {

/// Iterates over its first `count` values. All eight slots may be indexed whatever the count; those beyond it are 0
/// unless somebody writes them.
struct MATH64_Col {
  static constexpr int kCapacity = 8;

  std::int32_t count = 0;
  alignas(8) std::array<double, kCapacity> data{};

  constexpr double& operator[](int i) { return data[static_cast<std::size_t>(i)]; }
  constexpr double operator[](int i) const { return data[static_cast<std::size_t>(i)]; }
  constexpr double* begin() { return data.data(); }
  constexpr double* end() { return data.data() + count; }
  constexpr const double* begin() const { return data.data(); }
  constexpr const double* end() const { return data.data() + count; }
  bool operator==(const MATH64_Col&) const = default;
};
static_assert(sizeof(MATH64_Col) == 72);

/// `count` zeros; the count is clamped to 0..8.
constexpr MATH64_Col MATH64_ColInit1(int count) { return {.count = std::clamp(count, 0, MATH64_Col::kCapacity)}; }

/// The first `count` of `values`, filled up with zeros.
constexpr MATH64_Col make_col(std::span<const double> values, int count) {
  MATH64_Col column = MATH64_ColInit1(count);
  std::copy_n(values.begin(), std::min(values.size(), static_cast<std::size_t>(column.count)), column.begin());
  return column;
}
constexpr MATH64_Col make_col(std::initializer_list<double> values) {
  return make_col({values.begin(), values.size()}, static_cast<int>(values.size()));
}

// Arithmetic runs over the count of the column on the left.

constexpr MATH64_Col MATH64_ColMinus(MATH64_Col a, const MATH64_Col& b) {
  for (int i = 0; i < a.count; ++i) a[i] -= b[i];
  return a;
}
constexpr MATH64_Col MATH64_ColDevide(MATH64_Col a, double divisor) {
  for (double& value : a) value /= divisor;
  return a;
}
constexpr MATH64_Col operator+(MATH64_Col a, const MATH64_Col& b) {
  for (int i = 0; i < a.count; ++i) a[i] += b[i];
  return a;
}
constexpr MATH64_Col operator*(MATH64_Col a, double factor) {
  for (double& value : a) value *= factor;
  return a;
}
constexpr MATH64_Col operator-(const MATH64_Col& a, const MATH64_Col& b) { return MATH64_ColMinus(a, b); }
constexpr MATH64_Col operator/(const MATH64_Col& a, double divisor) { return MATH64_ColDevide(a, divisor); }

/// The counts agree and no value differs by more than `tolerance`.
inline bool MATH64_ColEqual2(const MATH64_Col& a, const MATH64_Col& b, double tolerance) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [tolerance](double x, double y) { return MATH64_Equal2(x, y, tolerance); });
}

inline bool is_finite(const MATH64_Col& a) {
  return std::all_of(a.begin(), a.end(), [](double value) { return std::isfinite(value); });
}

}  // namespace tesmar
