// Cuts the planned motion into path points and queues them, a little ahead of the velocity profile.
//
// Real-time thread only.
#pragma once

#include "controller/motion/mot_common.h"
#include "controller/motion/planner/planner_state.h"

namespace tesmar {

/// Queues up to five points of about `step_time` each: of the guided targets, the conveyor hold or the current segment.
/// False, with `move_err` set, when the path cannot go on; the points before that place are queued.
[[nodiscard]] bool int_segment_to_point(const mot_common& common, tp_state& state, double step_time);

}  // namespace tesmar
