// Smooth curves through evenly numbered values. Plain values, for any thread.
//
// A program's spline is fitted piecemeal, each segment from the few points around it. So the slope and the second
// derivative at a value are those of the parabola through it and its two neighbours, and depend on nothing further
// away: segments cut from different windows of the same values join without a step in direction or curvature.
#pragma once

#include <array>

namespace tesmar {

/// One segment: a quintic polynomial in w = u0 + u, or u0 + (1 - u) when it is run in reverse.
struct MATH64_Spline {
  double c5 = 0;
  double c4 = 0;
  double c3 = 0;
  double c2 = 0;
  double c1 = 0;
  double c0 = 0;
  double u0 = 0;
  bool reverse = false;
};

/// The value at `u`, 0 to 1.
constexpr double MATH64_spline_get_p(const MATH64_Spline& s, double u) {
  const double w = s.u0 + (s.reverse ? 1 - u : u);
  return ((((s.c5 * w + s.c4) * w + s.c3) * w + s.c2) * w + s.c1) * w + s.c0;
}

// Segment i of each fit runs from value i to value i + 1.
std::array<MATH64_Spline, 2> MATH64_spline_parabolic(const std::array<double, 3>& values);
std::array<MATH64_Spline, 3> MATH64_spline_cubic(const std::array<double, 4>& values);
std::array<MATH64_Spline, 4> MATH64_spline_cubic_5p(const std::array<double, 5>& values);

}  // namespace tesmar
