/// A welder's curves, and how they are read. The controller converts through them, and so does the pendant's test of a
/// curve that is not yet saved. Pure functions that allocate nothing.
#pragma once

#include <array>

struct aw_curve_point {
  float analog{};   ///< What goes to the welder, or comes from it.
  float welding{};  ///< Amperes or volts at the arc.

  bool operator==(const aw_curve_point&) const = default;
};

/// Only points whose analogue value rises above all before it count, so the unused ones can stay 0. Beyond its ends a
/// curve runs straight on; one of a single point is constant, and one of none gives 0.
using aw_curve = std::array<aw_curve_point, 8>;

float aw_mapping_get_welding_value_by_analog_value(const aw_curve& curve, float analog);
/// Of several answers, the lowest.
float aw_mapping_get_analog_value_by_welding_value(const aw_curve& curve, float welding);
