// Moves by an increment: their targets follow from where they start.
#include <algorithm>
#include <cmath>
#include <utility>

#include "controller/core/system_info.h"
#include "controller/core/units.h"
#include "controller/motion/planner/frames.h"
#include "controller/motion/planner/joint_space.h"
#include "controller/motion/planner/move_planners.h"
#include "controller/motion/planner/plan_steps.h"
#include "controller/motion/planner/planner.h"

namespace tesmar {
namespace {

/// A wheel turned on against a limit sends a notch after notch; told of each, it would fill the log.
constexpr double kLimitWarningPause = 1;  // s

/// How near its limit an axis that a jog takes there stands once it has arrived, m or rad: a jog ends exactly on it,
/// and one stopped short stands farther off.
constexpr double kOnLimit = 1e-7;

/// A continuous jog is known by its first call, and an increment by its own.
mot_move_id press_of(const mot_move_cmd& cmd) { return cmd.jog_press != 0 ? cmd.jog_press : cmd.id; }

/// Waits to tell the operator why a jog stops short: once for each press of a key, and for the same limit of the same
/// axis again only once `kLimitWarningPause` has passed since it was told.
void expect_limit(tp_state& state, const mot_move_cmd& cmd, const rob_joint& axis, int slot, double limit) {
  const mot_move_id press = press_of(cmd);
  if (state.limit_arrival && state.limit_arrival->press == press) return;
  tp_limit_warning& told = state.limit_warning;
  const bool upper = limit == axis.pos_max;
  const double since = static_cast<double>(state.inputs.cycle - told.cycle) * ECAT_SRV_LOOP_TIME;
  if (told.press == press || (told.slot == slot && told.upper == upper && since < kLimitWarningPause)) {
    told.press = press;
    return;
  }
  state.limit_arrival = {.press = press, .slot = slot, .upper = upper, .linear = axis.is_linear(), .limit = limit};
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
    if (to != asked) expect_limit(state, cmd, axis, slot, to);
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

void tp_forget_cut_jog(tp_state& state, const mot_move_cmd& cmd) {
  // Taken while the cut jog still runs, a later move turns its axis before the robot can stand on the limit.
  if (state.limit_arrival && !(cmd.jog && press_of(cmd) == state.limit_arrival->press)) state.limit_arrival.reset();
}

void tp_tell_limit_reached(tp_state& state) {
  if (!state.limit_arrival) return;
  const tp_limit_arrival& due = *state.limit_arrival;
  if (std::abs(state.inputs.commanded.at_slot(due.slot) - due.limit) > kOnLimit) return;
  state.limit_warning = {.press = due.press, .slot = due.slot, .upper = due.upper, .cycle = state.inputs.cycle};
  mot_log(due.upper ? MotMsg::JogAtUpperLimit : MotMsg::JogAtLowerLimit, kSlotNames[due.slot],
          to_shown_axis_value(due.limit, due.linear), due.linear ? " mm" : "°");
  state.limit_arrival.reset();
}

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
