// The limits of a path point: how fast the path may be taken there, and how fast that speed may change.
//
// A moving point goes through these in the order in which they stand here; its maker adds `v_cmd` and `v_cmd_man`
// before `update_point_vmax_allin1`. `previous` is the point from which the motion runs into it, or null when it starts
// from rest. Pure functions of their arguments.
#pragma once

#include "controller/motion/mot_common.h"
#include "controller/motion/move_error.h"
#include "controller/motion/profile/path_point.h"

namespace tesmar {

/// The torque (N m) that a move may ask of a motor at `motor_speed`.
double usable_torque(const rob_joint& joint, double motor_speed);

/// The speed limit of an axis in manual mode.
double manual_speed_limit(const mot_common& common, const rob_joint& axis);

/// The torque terms, and what the change of direction from `previous` costs when the drives have `turn_time` for it.
void update_point_kin_dyn_data(const mot_common& common, const vp_point* previous, double turn_time, vp_point& point);

/// The path speeds that the speeds, accelerations, jerks and torques of the axes allow.
void update_point_vmax_by_joint(const mot_common& common, const vp_point* previous, vp_point& point);

/// Combines the speed limits of a set into `v_max` and `v_max_man`.
void update_point_vmax_allin1(double length, vp_limit_set& limits);

/// The path accelerations and the command ratios.
void update_point_amax(const mot_common& common, vp_point& point);

/// Derives the effective limits.
void vp_update_point_limit(vp_point& point, double vel_scale, double acc_scale);

/// The time that a moving point takes at its speed limit.
void update_point_s_time(bool manual, vp_point& point);

/// `None` when every motor can hold the arm against gravity in the middle of the point.
mot_move_err check_point_trq_with_grav(const mot_common& common, const vp_point& point);

}  // namespace tesmar
