// The deceleration curve: for each place ahead, the highest path speed from which the robot still comes gently to rest
// where it must. It is integrated backwards from there, and the profile stays below it.
//
// Internal to the velocity profile.
#pragma once

#include <optional>

#include "controller/motion/mot_common.h"
#include "controller/motion/profile/profile_state.h"

namespace tesmar {

/// Nothing where the curve does not reach.
std::optional<double> get_max_vel_in_rev_move_curve(const vp_rev_curve& curve, vp_point_id point, double s);

/// Whether the curve reaches the place of `at` and allows its speed.
bool is_below_curve(const vp_rev_curve& curve, const vp_path_state& at);

/// Moves the curve's end to the end of the look-ahead. The old curve stays when the plan would not fit under the new.
void update_reverse_move_step(const mot_common& common, vp_state& state);

/// Moves the curve's end to the nearest place at which the plan still fits under it. False when none is found.
bool update_reverse_move_step_for_stop(const mot_common& common, vp_state& state, vp_point_kind kind);

}  // namespace tesmar
