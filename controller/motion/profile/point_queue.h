// The side of the velocity profile that faces the planner: queueing path points and amending the newest ones.
//
// Real-time thread only.
#pragma once

#include "controller/motion/profile/profile_state.h"

namespace tesmar {

/// Whether `count` more points fit and the look-ahead still wants them.
bool vp_push_point_ready(const vp_state& state, int count);

// Each push refuses a full ring and a point of the wrong sort, and then changes nothing.

/// Appends a moving point.
[[nodiscard]] bool vp_push_points(vp_state& state, const vp_point& point);

/// The same, and the motion runs on into it even if the path was to stop before it.
[[nodiscard]] bool vp_push_points_same_dir(vp_state& state, const vp_point& point);

/// The same for a point that leads straight back.
[[nodiscard]] bool vp_push_points_inv_dir(vp_state& state, const vp_point& point);

/// Appends a no-move point, before which the motion stops.
[[nodiscard]] bool vp_push_points_no_move(vp_state& state, const vp_point& point);

// These do nothing to an empty ring.

void vp_set_last_point_stop(vp_state& state);

/// Lets a point of a conveyor hold run on again after a pause.
void vp_set_last_point_no_stop_if_sync(vp_state& state);

void vp_set_last_point_id(vp_state& state, mot_move_id id, std::int64_t tag);

/// Renames the points of a conveyor hold at the end of the ring.
void vp_set_point_id_if_sync(vp_state& state, mot_move_id id);

/// Freezes the conveyor compensation of the newest move from `fraction` of its length on.
void vp_set_cnv_com_frozen(vp_state& state, double fraction);

/// Recomputes `points_time` and `total_time`.
void vp_update_total_points_time(vp_state& state);

}  // namespace tesmar
