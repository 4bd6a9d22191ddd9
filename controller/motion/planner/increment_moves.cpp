// Moves by an increment: their targets follow from where they start.
#include <algorithm>
#include <cmath>

#include "controller/motion/planner/frames.h"
#include "controller/motion/planner/joint_space.h"
#include "controller/motion/planner/move_planners.h"
#include "controller/motion/planner/plan_steps.h"

namespace tesmar {
namespace {

/// Ends a jog at the soft limits. An axis that starts beyond them is left to the check of the path points.
void stop_at_soft_limits(const mot_common& common, const mot_joints& start, mot_joints& target) {
  for (int i = 0; i < common.axis_count; ++i) {
    const rob_joint& axis = common.axis(i);
    const double from = start.at_slot(common.axis_slot[i]);
    double& to = target.at_slot(common.axis_slot[i]);
    const bool inside = from >= axis.pos_min - MATH_Epsilon64 && from <= axis.pos_max + MATH_Epsilon64;
    if (inside && !MATH64_Equal(from, to)) to = std::clamp(to, axis.pos_min, axis.pos_max);
  }
}

/// Sets the target frame, and the turn that leads to it, from the increment of the pose.
void set_target_pose(const mot_common& common, const mot_joints& start, mot_move_cmd& cmd) {
  if (cmd.inc_frame == mot_inc_frame::World) cmd.frames.user = {};
  if (cmd.inc_frame == mot_inc_frame::RobotBase) cmd.frames.user = common.robot.base;

  const MATH64_Frame3 pose = GetSegmentTargetFrame(common, start, cmd.frames);
  const MATH64_Frame3 step = mot_pose_to_frame(cmd.pose_increment);
  cmd.target_frame =
      cmd.inc_frame == mot_inc_frame::Tool ? pose * step : MATH64_Frame3{pose.pos + step.pos, step.rot * pose.rot};

  const AxisAngle turn = MATH64_Rotation3GetRotAngle(MATH64_Rotation3Inverse(pose.rot) * cmd.target_frame.rot);
  cmd.axis = turn.axis;
  cmd.angle = turn.angle;
}

}  // namespace

PlanResult MotionMoveIncrement(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  const mot_joints& start = motion_get_start_joint(state);
  cmd.target = start + cmd.increment;
  cmd.ext_absent = cmd.base_absent = false;

  if (cmd.type == mot_move_type::IncLinear || cmd.type == mot_move_type::IncRot) {
    set_target_pose(common, start, cmd);
    return cmd.type == mot_move_type::IncLinear ? MotionMoveLinear(common, state, cmd)
                                                : MotionMoveRot(common, state, cmd);
  }
  if (cmd.jog && state.inputs.soft_limits) stop_at_soft_limits(common, start, cmd.target);
  return cmd.type == mot_move_type::IncJoint ? MotionMoveJoint(common, state, cmd)
                                             : MotionMoveCoord(common, state, cmd);
}

}  // namespace tesmar
