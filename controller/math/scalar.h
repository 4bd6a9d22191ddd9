// Constants and comparisons of scalars.
//
// The whole math library works in metres and radians. It keeps no state and never allocates or throws, so any thread
// may call it, the real-time one included.
#pragma once

#include <cmath>
#include <numbers>

namespace tesmar {

inline constexpr double MATH_Pi = std::numbers::pi;
inline constexpr double MATH_DegToRad = MATH_Pi / 180;
inline constexpr double MATH_RadtoDeg = 180 / MATH_Pi;
inline constexpr double MATH_Epsilon64 = 1e-9;
inline constexpr double MATH_Epsilon32 = static_cast<double>(1e-6F);

/// -1, 0 or 1.
constexpr int MATH_sign(double x) { return (x > 0) - (x < 0); }

constexpr double square(double x) { return x * x; }

/// False when either value is NaN.
inline bool MATH64_Equal2(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }
inline bool MATH64_Equal(double a, double b) { return MATH64_Equal2(a, b, MATH_Epsilon64); }

/// `angle` plus the whole number of turns that brings it nearest to `reference`.
inline double nearest_turn(double angle, double reference) {
  constexpr double kTurn = 2 * MATH_Pi;
  return angle + kTurn * std::rint((reference - angle) / kTurn);
}

}  // namespace tesmar
