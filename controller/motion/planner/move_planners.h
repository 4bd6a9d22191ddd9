// The planners: each turns one kind of move command into a segment.
//
// The slot `next` must be free. A planner may rewrite the command and hand it to another one. When it finds that the
// end of the path cannot be reached it still writes the segment, and sets `plan_error`: the robot then goes as far as
// the path allows. Real-time thread only.
#pragma once

#include "controller/motion/mot_common.h"
#include "controller/motion/planner/planner_state.h"

namespace tesmar {

enum class PlanResult {
  Planned,
  NothingToMove,
  Refused,  ///< A message has said why.
};

/// All axes cover the same share of their travel at the same time.
PlanResult MotionMoveJoint(const mot_common& common, tp_state& state, mot_move_cmd& cmd);

/// A joint move to a pose.
PlanResult MotionMovePoint(const mot_common& common, tp_state& state, mot_move_cmd& cmd);

/// Up to the door height, across, and down: three joint moves with consecutive identifiers, one per call.
inline constexpr int kDoorStages = 3;
PlanResult MotionMoveDoor(const mot_common& common, tp_state& state, mot_move_cmd& cmd);

/// The external and base axes move, and the tool keeps its pose on the work.
PlanResult MotionMoveCoord(const mot_common& common, tp_state& state, mot_move_cmd& cmd);

PlanResult MotionMoveLinear(const mot_common& common, tp_state& state, mot_move_cmd& cmd);

/// The tool turns in place about an axis of its own.
PlanResult MotionMoveRot(const mot_common& common, tp_state& state, mot_move_cmd& cmd);

/// An arc through a via point, and one about a centre and an axis. Where there is no such arc, a line.
PlanResult MotionMoveCirc(const mot_common& common, tp_state& state, mot_move_cmd& cmd);
PlanResult MotionMoveCirc2(const mot_common& common, tp_state& state, mot_move_cmd& cmd);

/// Where the curves do not begin at the robot, a line to their end.
PlanResult MotionMoveSpline(const mot_common& common, tp_state& state, mot_move_cmd& cmd);

/// A line along the search direction, and the one back after the stop condition has fired.
PlanResult MotionSearchLinear(const mot_common& common, tp_state& state, mot_move_cmd& cmd);
PlanResult MotionSearchReturn(const mot_common& common, tp_state& state, mot_move_cmd& cmd);

/// A line half the way to the target, with a zone, for a caller that sends target after target.
PlanResult MotionSrvTrackTcp(const mot_common& common, tp_state& state, mot_move_cmd& cmd);

/// The four kinds of move by an increment, of which jogs are made.
PlanResult MotionMoveIncrement(const mot_common& common, tp_state& state, mot_move_cmd& cmd);

}  // namespace tesmar
