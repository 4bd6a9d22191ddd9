// Quantities that vary along one path point. Plain values.
#pragma once

#include <algorithm>

namespace tesmar {

inline constexpr double kNoSpeedLimit = 100;  ///< Path speeds are of the order of 1.
inline constexpr double kNoAccLimit = 100000;

struct Parabola {
  double c0 = 0, c1 = 0, c2 = 0;

  /// Through three samples, at the start, the middle and the end of a point.
  static constexpr Parabola through(double start, double mid, double end, double length) {
    if (length <= 0) return {start};
    return {start, (4 * (mid - start) - (end - start)) / length, 2 * (start + end - 2 * mid) / (length * length)};
  }

  constexpr double at(double x) const { return c0 + (c1 + c2 * x) * x; }
};

/// A parabola that is clamped to the range of its samples, so it never promises more than the largest.
struct vp_quad_limit {
  Parabola fit{};
  double v_start = 0, v_mid = 0, v_end = 0;
  double v_lo = 0, v_hi = 0;

  static constexpr vp_quad_limit quadratic(double start, double mid, double end, double length) {
    return {Parabola::through(start, mid, end, length),
            start,
            mid,
            end,
            std::min({start, mid, end}),
            std::max({start, mid, end})};
  }
  static constexpr vp_quad_limit linear(double start, double end, double length) {
    return quadratic(start, (start + end) / 2, end, length);
  }
  static constexpr vp_quad_limit constant(double value) { return quadratic(value, value, value, 0); }

  constexpr double at(double x) const { return std::clamp(fit.at(x), v_lo, v_hi); }

  /// `factor` must not be negative.
  constexpr vp_quad_limit& operator*=(double factor) {
    for (double* value : {&fit.c0, &fit.c1, &fit.c2, &v_start, &v_mid, &v_end, &v_lo, &v_hi}) *value *= factor;
    return *this;
  }
};

}  // namespace tesmar
