// A limit that varies along one path point. A plain value.
#pragma once

#include <algorithm>

namespace tesmar {

inline constexpr double kNoSpeedLimit = 100;  ///< Path speeds are of the order of 1.
inline constexpr double kNoAccLimit = 100000;

/// A parabola through three samples, at the start, the middle and the end of a point. It is clamped to their range, so
/// it never promises more than the largest sample.
struct vp_quad_limit {
  double c0 = 0, c1 = 0, c2 = 0;
  double v_start = 0, v_mid = 0, v_end = 0;
  double v_lo = 0, v_hi = 0;

  static constexpr vp_quad_limit quadratic(double start, double mid, double end, double length) {
    vp_quad_limit limit{start, 0, 0, start, mid, end, std::min({start, mid, end}), std::max({start, mid, end})};
    if (length > 0) {
      limit.c1 = (4 * (mid - start) - (end - start)) / length;
      limit.c2 = 2 * ((end - start) - 2 * (mid - start)) / (length * length);
    }
    return limit;
  }
  static constexpr vp_quad_limit linear(double start, double end, double length) {
    return quadratic(start, (start + end) / 2, end, length);
  }
  static constexpr vp_quad_limit constant(double value) { return quadratic(value, value, value, 0); }

  constexpr double at(double x) const { return std::clamp(c0 + (c1 + c2 * x) * x, v_lo, v_hi); }

  /// `factor` must not be negative.
  constexpr vp_quad_limit& operator*=(double factor) {
    for (double* value : {&c0, &c1, &c2, &v_start, &v_mid, &v_end, &v_lo, &v_hi}) *value *= factor;
    return *this;
  }
};

}  // namespace tesmar
