// The weave that a Cartesian move may carry.
#pragma once

namespace tesmar {

enum class mot_weave_type { None = 0, Sine = 1, Circle = 2, Eight = 3, LShape = 4 };

/// Metres, radians and seconds. x runs along the path, y across it.
struct mot_weave_data {
  mot_weave_type weave_type = mot_weave_type::None;
  bool hold_mode = false;   ///< The robot travels on during a hold at the side, and does not stop.
  bool tool_coord = false;  ///< The pattern lies in the tool's frame, not in the path's.
  double frequency = 0;     ///< 0.1 to 5 Hz.
  double amplitude_in_Y = 0;
  double radius_in_X = 0;  ///< Of the circle and the figure eight.
  double left_hold_time_in_s = 0;
  double right_hold_time_in_s = 0;
  double rot_on_X = 0;  ///< Tilt of the pattern, within a quarter turn either way.
  double rot_on_Z = 0;
  double lift_in_Z = 0;  ///< Lift where the pattern crosses the path.
  double angle_for_L = 0;
};

}  // namespace tesmar
