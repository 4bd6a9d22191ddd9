// The velocity profile: turns the queued path points into one set-point per EtherCAT cycle.
//
// It controls one quantity, the path speed. Each motion cycle takes the largest constant path acceleration after which
// a simulated stop still keeps every limit and ends on the points at hand. That stop becomes the plan, which the next
// cycle falls back on when it finds nothing better. So the robot can always stop on its path.
//
// Real-time thread only. Nothing here locks or allocates.
#pragma once

#include "controller/motion/mot_common.h"
#include "controller/motion/profile/profile_state.h"

namespace tesmar {

/// Forgets everything. Points are taken while less than `lookahead_time` (kept within 0.064 to 1 s) of them is queued.
void vp_reset_move(vp_state& state, double lookahead_time);

/// Drops the points and the way along them. The last set-points and `cur_info` stay.
void vp_move_clear(vp_state& state);

/// Starts from rest at `s_start` on the first point and runs the first cycle. Also the way to go on when new points
/// have come after the path had ended. Fails without points, or when an axis of `start` is more than 0.017453 (radians
/// or metres) away from the path.
[[nodiscard]] bool vp_move_init(const mot_common& common, vp_state& state, const AxisValues& start, bool manual,
                                double s_start, double vel_scale);

/// One cycle: fills `state.sub`. Fails, and leaves `state.cur` as it was, when the profile is not running or when the
/// robot stands and no acceleration is admissible.
[[nodiscard]] bool vp_move(const mot_common& common, vp_state& state, bool manual);

/// One cycle of a stop with the move's own deceleration; call it until `state.cur.v` is 0. The points ahead stay.
[[nodiscard]] bool vp_stop(const mot_common& common, vp_state& state, bool manual);

/// The same with the hardest deceleration that the axes allow.
void vp_quick_stop(const mot_common& common, vp_state& state);

/// One cycle at rest where the last one ended.
void vp_hold(vp_state& state);

/// Cuts the path at the nearest place where the robot can come to rest; `vp_move` then takes it there. `kind` is
/// `Stop` or `Reverse`.
void vp_pause_move(const mot_common& common, vp_state& state, vp_point_kind kind);

/// Applies a new speed override (0.01 to 1) to every point ahead, those under the deceleration curve too, so that it
/// acts within a cycle or two: above a lower limit no acceleration is admissible, and the robot brakes along the stop
/// that the last cycle planned, its braking changing as fast as in a stop that must be, until it is back under it; a
/// higher limit lets it speed up as soon as the curve is moved on.
void vp_update_vel_scale(vp_state& state, double vel_scale);

/// Puts the output at `positions` and clears its conveyor data.
void vp_sync_joint_value(vp_state& state, const AxisValues& positions);

/// Reports progress that no point carries: that of a move which had nothing to do.
void vp_set_cur_step_info(vp_state& state, const vp_move_info& info);

}  // namespace tesmar
