// The moves whose speed is a share of the axes' own: joint, point, door and coordinated moves.
#include <optional>

#include "controller/motion/planner/blend.h"
#include "controller/motion/planner/frames.h"
#include "controller/motion/planner/joint_space.h"
#include "controller/motion/planner/move_planners.h"
#include "controller/motion/planner/plan_steps.h"

namespace tesmar {
namespace {

enum DoorStage { kLift, kTraverse, kLower };

std::optional<int> lift_joint(rob_mech_type type) {
  switch (type) {
    case rob_mech_type::Scara: return 2;
    case rob_mech_type::ScaraLiftFirst: return 0;
    case rob_mech_type::Rprr: return 1;
    default: return std::nullopt;
  }
}

/// The joints that reach the command's target frame. With a posture given, the start has no say in them.
IkResult solve_point(const mot_common& common, const mot_move_cmd& cmd, const mot_joints& start) {
  const mot_joints axes = target_joints(common, cmd, start);
  const bool posture_given = cmd.joint_cfg != kCfgNone;
  const int cfg = posture_given ? cmd.joint_cfg : rob_get_joint_cfg(common.robot, start.robot).value_or(kCfgValid);
  const auto solve = [&](const std::optional<MATH64_Col>& reference) {
    return solve_target(common, axes, cmd.frames, cmd.target_frame, reference, cfg);
  };

  const IkResult first = solve(posture_given ? std::nullopt : std::optional(start.robot));
  if (first || cmd.jog || !common.cfg.motion.auto_adjust_rot_angle) return first;

  // The joint that turns the flange may have wound up against its limit: look for the turn nearest its zero.
  MATH64_Col unwound = start.robot;
  if (const int dof = common.robot_dof(); dof == 4 || dof == 6) unwound[dof - 1] = 0;
  return solve(unwound);
}

/// Fills in the command's robot target from its target frame.
bool find_target_joints(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  const IkResult solution = solve_point(common, cmd, motion_get_start_joint(state));
  if (solution) {
    cmd.target.robot = solution.joints;
    return true;
  }
  const bool counts_as_singular = solution.status == IkStatus::Tilted || solution.status == IkStatus::InvalidCfg;
  move_error_log(counts_as_singular ? mot_move_err::Singular : move_error_of(solution.status));
  mot_log(MotMsg::NoTargetJoints, static_cast<long long>(cmd.id));
  state.move_err = mot_move_err::OutOfReach;
  return false;
}

/// The stage of a door move to which its path event belongs.
DoorStage event_stage(mot_trigger_type trigger) {
  return trigger == mot_trigger_type::StartTime || trigger == mot_trigger_type::StartDistance ? kLift : kLower;
}

PlanResult plan_by_axes(const mot_common& common, tp_state& state, const mot_move_cmd& cmd, tp_seg_kind kind) {
  auto segment = begin_segment(common, state, cmd, kind);
  if (!segment) return PlanResult::Refused;
  set_speed_ratio(cmd.speed, *segment);
  if (longest_travel(segment->delta) < kShortestTravel) return PlanResult::NothingToMove;
  if (kind == tp_seg_kind::Coordinated && !keep_start_posture(common, state, kCfgNone, *segment)) {
    return PlanResult::Refused;
  }
  segment->zone = zone_share(cmd);
  plan_junction(state.slots.last(), cmd, *segment);
  return commit_segment(common, state, *segment);
}

}  // namespace

PlanResult MotionMoveJoint(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  return plan_by_axes(common, state, cmd, tp_seg_kind::Joint);
}

PlanResult MotionMovePoint(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  if (cmd.robot_absent) return move_without_robot(common, state, cmd);
  return find_target_joints(common, state, cmd) ? MotionMoveJoint(common, state, cmd) : PlanResult::Refused;
}

PlanResult MotionMoveDoor(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  const bool to_pose = cmd.type == mot_move_type::DoorPoint && !cmd.robot_absent;
  if (to_pose && !find_target_joints(common, state, cmd)) return PlanResult::Refused;

  const int stage = cmd.door_stage;
  cmd.skip_event = cmd.event && event_stage(cmd.event->trigger) != stage;

  mot_move_cmd part = cmd;
  part.id += stage;
  if (stage == kLift) part.target = motion_get_start_joint(state);
  if (stage == kLower) {
    part.zone = 0;
  } else if (const auto joint = lift_joint(common.robot.type)) {
    part.target.robot[*joint] = cmd.door_height;
  }
  const PlanResult result = MotionMoveJoint(common, state, part);
  if (result != PlanResult::Refused) ++cmd.door_stage;
  return result;
}

PlanResult MotionMoveCoord(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  if (!mot_is_coordinated(cmd.frames.path_type)) return refuse(MotMsg::InvalidInput);
  if (cmd.robot_absent) return move_without_robot(common, state, cmd);
  return plan_by_axes(common, state, cmd, tp_seg_kind::Coordinated);
}

}  // namespace tesmar
