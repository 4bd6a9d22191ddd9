// Moves relative to a conveyor.
//
// A tracking segment is planned on the belt. Its offset, a distance along the user frame's x, says where the belt is;
// it advances from path point to path point towards where the conveyor will be when the robot gets to that point. What
// the prediction misses, the cycle's compensation makes up for.
//
// Real-time thread only.
#pragma once

#include <optional>

#include "controller/motion/mot_common.h"
#include "controller/motion/planner/planner_state.h"

namespace tesmar {

/// When tracking ends, the compensation is frozen from this share of the last move on.
inline constexpr double kFreezeFraction = 0.5;

/// Whether the link is to the target that is being tracked now.
bool follows_tracked_target(const vp_cnv_link& link, const mot_track_state& tracking);

/// Tests the conveyor options of a Cartesian move, and logs why they cannot be served.
bool accept_conveyor_options(const tp_state& state, const mot_move_cmd& cmd);

/// What the conveyor options add to the x of each pose that the command names.
double conveyor_shift(const tp_state& state, const mot_move_cmd& cmd);

/// Ties a new segment to the tracked target and puts its start frame on the belt.
void start_tracking(const mot_common& common, const tp_state& state, tp_seg_data& segment);

/// Hands the running offset over from the last segment to a new one, or ends it.
void update_seg_cnv_info(tp_state& state, const tp_seg_data& segment);

/// The offsets at the two ends of a path point, m.
struct ConveyorSpan {
  double from = 0;
  double to = 0;
};

/// Whether the offset runs with the conveyor at the parameter `t` of the current segment.
bool offset_advances_at(const tp_slots& slots, double t);

/// Advances the offset over a point from `t0` to `t1` of the current segment that takes `duration`, and fits the
/// offsets of the segment that it belongs to.
ConveyorSpan advance_conveyor_offset(const mot_common& common, tp_state& state, double t0, double t1, double duration);

/// Makes the hold begin, and end, with the axes at `joints` and the belt at `offset`.
void rest_at(tp_seg_data& hold, const mot_joints& joints, double offset);

/// Begins to rest on the tracked target, if the last move has led there and is about to end.
void cnv_add_sync_seg(tp_state& state);

/// Ends the rest on the target as soon as the robot can stop; the hold becomes the previous segment.
void cnv_remove_sync_seg(const mot_common& common, tp_state& state);

/// Takes the rest up again. False when there is no hold to go back to.
bool cnv_restore_sync_seg(tp_state& state);

}  // namespace tesmar
