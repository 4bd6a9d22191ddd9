// Points and directions in space. Plain values, for any thread.
#pragma once

#include <cmath>

#include "controller/math/scalar.h"

namespace tesmar {

struct MATH64_Vector3 {
  double x = 0;
  double y = 0;
  double z = 0;

  /// Coordinate 0, 1 or 2.
  constexpr double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
  constexpr double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
  bool operator==(const MATH64_Vector3&) const = default;
};

inline constexpr MATH64_Vector3 kUnitX{1, 0, 0};
inline constexpr MATH64_Vector3 kUnitY{0, 1, 0};
inline constexpr MATH64_Vector3 kUnitZ{0, 0, 1};

constexpr MATH64_Vector3 MATH64_Vector3Add(const MATH64_Vector3& a, const MATH64_Vector3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr MATH64_Vector3 MATH64_Vector3Minus(const MATH64_Vector3& a, const MATH64_Vector3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr MATH64_Vector3 MATH64_Vector3Multi(const MATH64_Vector3& a, double factor) {
  return {a.x * factor, a.y * factor, a.z * factor};
}
constexpr MATH64_Vector3 MATH64_Vector3ReverseSign(const MATH64_Vector3& a) { return {-a.x, -a.y, -a.z}; }

constexpr MATH64_Vector3 operator+(const MATH64_Vector3& a, const MATH64_Vector3& b) { return MATH64_Vector3Add(a, b); }
constexpr MATH64_Vector3 operator-(const MATH64_Vector3& a, const MATH64_Vector3& b) {
  return MATH64_Vector3Minus(a, b);
}
constexpr MATH64_Vector3 operator-(const MATH64_Vector3& a) { return MATH64_Vector3ReverseSign(a); }
constexpr MATH64_Vector3 operator*(const MATH64_Vector3& a, double factor) { return MATH64_Vector3Multi(a, factor); }
constexpr MATH64_Vector3 operator*(double factor, const MATH64_Vector3& a) { return a * factor; }
constexpr MATH64_Vector3 operator/(const MATH64_Vector3& a, double divisor) {
  return {a.x / divisor, a.y / divisor, a.z / divisor};
}
constexpr MATH64_Vector3& operator+=(MATH64_Vector3& a, const MATH64_Vector3& b) { return a = a + b; }
constexpr MATH64_Vector3& operator-=(MATH64_Vector3& a, const MATH64_Vector3& b) { return a = a - b; }

constexpr double MATH64_Vector3DotProd(const MATH64_Vector3& a, const MATH64_Vector3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr MATH64_Vector3 MATH64_Vector3CrossProd(const MATH64_Vector3& a, const MATH64_Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double MATH64_Vector3Norm(const MATH64_Vector3& a) { return std::sqrt(MATH64_Vector3DotProd(a, a)); }
inline double distance(const MATH64_Vector3& a, const MATH64_Vector3& b) { return MATH64_Vector3Norm(a - b); }

/// `a` scaled to length 1; a zero vector stays zero.
[[nodiscard]] inline MATH64_Vector3 MATH64_Vector3Normalize(const MATH64_Vector3& a) {
  const double length = MATH64_Vector3Norm(a);
  return length > 0 ? a / length : a;
}

/// The rate that carries `a` into `b` over `dt`.
constexpr MATH64_Vector3 MATH64_Vector3Diff(const MATH64_Vector3& a, const MATH64_Vector3& b, double dt) {
  return (b - a) / dt;
}
/// `a` advanced at `rate` for `dt`.
constexpr MATH64_Vector3 MATH64_Vector3AddDelta(const MATH64_Vector3& a, const MATH64_Vector3& rate, double dt) {
  return a + rate * dt;
}

/// Coordinate by coordinate.
inline bool MATH64_Vector3Equal2(const MATH64_Vector3& a, const MATH64_Vector3& b, double tolerance) {
  return MATH64_Equal2(a.x, b.x, tolerance) && MATH64_Equal2(a.y, b.y, tolerance) && MATH64_Equal2(a.z, b.z, tolerance);
}
inline bool MATH64_Vector3Equal(const MATH64_Vector3& a, const MATH64_Vector3& b) {
  return MATH64_Vector3Equal2(a, b, MATH_Epsilon64);
}

inline bool is_finite(const MATH64_Vector3& a) {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

}  // namespace tesmar
