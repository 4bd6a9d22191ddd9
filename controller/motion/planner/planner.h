// The trajectory generator, as the motion cycle sees it.
//
//   move command --interplate_move_cmd--> segment --int_segment_to_point--> path points --vp_move--> set-points
//
// Real-time thread only. Nothing here locks or allocates.
#pragma once

#include "controller/motion/mot_common.h"
#include "controller/motion/planner/planner_state.h"

namespace tesmar {

/// Forgets everything but `state.inputs` and sets the look-ahead and the position filter's level. For the start and for
/// every change of the configuration.
void tp_setup(const mot_common& common, tp_state& state);

/// Plans the pending move, if its time has come, and queues the next path points. Once a cycle in READY and MOVE,
/// before the profile runs.
void tp_plan_cycle(const mot_common& common, tp_state& state);

/// Whether the planner wants the next move now: the last one is planned, and cut into points up to its zone.
bool tp_ready_for_move(const tp_state& state);

/// Whether a move is pending, planned or under way. Resting on a conveyor target is none.
bool tp_has_motion(const tp_state& state);

/// Whether planning has failed and the robot has gone as far as it may: time to stop and report `state.move_err`.
bool tp_error_is_due(const tp_state& state);

/// Applies a new speed override to all that is planned.
void tp_set_vel_scale(tp_state& state, double vel_scale);

/// Tracking has been switched off: ends the rest on the target and freezes the compensation.
void tp_end_tracking(const mot_common& common, tp_state& state);

/// The path has ended and `state.inputs.commanded`, conveyor compensation included, is final. The next move starts from
/// there; one that begins or leaves conveyor tracking without a blend waits for this call.
void tp_motion_finished(tp_state& state);

/// Forgets the soft limit that a jog has been cut short at once any later move is taken: the robot will not stand on
/// it at that jog's end.
void tp_forget_cut_jog(tp_state& state, const mot_move_cmd& cmd);

/// Warns of the soft limit that a jog has been cut short at, if the axis has got there. For a robot that has stood at
/// `state.inputs.commanded` long enough for the motors to have arrived.
void tp_tell_limit_reached(tp_state& state);

/// Drops all motion, with its events, its stop condition and its error.
void clear_move_info(tp_state& state);

}  // namespace tesmar
