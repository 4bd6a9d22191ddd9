// Moves by an increment: their targets follow from where they start.
#include <algorithm>
#include <cmath>
#include <utility>

#include "controller/core/units.h"
#include "controller/motion/planner/frames.h"
#include "controller/motion/planner/joint_space.h"
#include "controller/motion/planner/move_planners.h"
#include "controller/motion/planner/plan_steps.h"

namespace tesmar {
namespace {

/// Tells the operator why a jog stops short, once for each press of a key or notch of the wheel.
void warn_of_limit(tp_state& state, const mot_move_cmd& cmd, const rob_joint& axis, int slot, double limit) {
  const mot_move_id press = cmd.jog_press != 0 ? cmd.jog_press : cmd.id;
  if (std::exchange(state.limit_warned, press) == press) return;
  const bool linear = axis.is_linear();
  mot_log(limit == axis.pos_max ? MotMsg::JogAtUpperLimit : MotMsg::JogAtLowerLimit, kSlotNames[slot],
          to_shown_axis_value(limit, linear), linear ? " mm" : "°");
}

/// Ends a jog at the soft limits. An axis that starts beyond them is left to the check of the path points.
void stop_at_soft_limits(const mot_common& common, tp_state& state, const mot_joints& start, mot_move_cmd& cmd) {
  for (int i = 0; i < common.axis_count; ++i) {
    const rob_joint& axis = common.axis(i);
    const int slot = common.axis_slot[i];
    const double from = start.at_slot(slot);
    double& to = cmd.target.at_slot(slot);
    const bool inside = from >= axis.pos_min - MATH_Epsilon64 && from <= axis.pos_max + MATH_Epsilon64;
    if (!inside || MATH64_Equal(from, to)) continue;
    const double asked = std::exchange(to, std::clamp(to, axis.pos_min, axis.pos_max));
    if (to != asked) warn_of_limit(state, cmd, axis, slot, to);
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
  if (cmd.jog && state.inputs.soft_limits) stop_at_soft_limits(common, state, start, cmd);
  return cmd.type == mot_move_type::IncJoint ? MotionMoveJoint(common, state, cmd)
                                             : MotionMoveCoord(common, state, cmd);
}

}  // namespace tesmar
