/// Inside the controller lengths are metres and angles radians; people, programs and registers use millimetres and
/// degrees. Every conversion between the two goes through these.
#pragma once

#include <numbers>

namespace tesmar {

inline constexpr double kMmPerMetre = 1000.0;
inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

constexpr double to_mm(double metres) { return metres * kMmPerMetre; }
constexpr double from_mm(double mm) { return mm / kMmPerMetre; }
constexpr double to_degrees(double radians) { return radians * kDegreesPerRadian; }
constexpr double from_degrees(double degrees) { return degrees / kDegreesPerRadian; }

/// An axis value: millimetres for a linear axis, degrees for a rotary one.
constexpr double to_shown_axis_value(double value, bool linear) { return linear ? to_mm(value) : to_degrees(value); }
constexpr double from_shown_axis_value(double shown, bool linear) {
  return linear ? from_mm(shown) : from_degrees(shown);
}

}  // namespace tesmar
