// Straight lines and rotations, and the moves that are made of them: servo tracking, the search and its return.
#include <algorithm>
#include <cmath>

#include "controller/motion/planner/blend.h"
#include "controller/motion/planner/frames.h"
#include "controller/motion/planner/move_planners.h"
#include "controller/motion/planner/plan_steps.h"

namespace tesmar {
namespace {

constexpr double kSmallestTrackingZone = 0.001;
constexpr double kWidestSearchBlend = 0.5;

PlanResult shape_line(const mot_common& common, tp_state& state, mot_move_cmd& cmd, tp_seg_data& line) {
  return finish_travel(common, state, cmd, distance(line.start_frame.pos, line.end_frame.pos), line);
}

PlanResult shape_rotation(const mot_common& common, tp_state& state, mot_move_cmd& cmd, tp_seg_data& turn) {
  turn.rot_axis = MATH64_Vector3Normalize(cmd.angle < 0 ? -cmd.axis : cmd.axis);
  turn.rot_angle = turn.length = std::abs(cmd.angle);
  if (turn.length <= kShortestTravel) {
    if (mot_is_coordinated(cmd.frames.path_type)) return MotionMoveCoord(common, state, cmd);
    cmd.robot_absent = true;
    cmd.speed = 1;
    return MotionMoveJoint(common, state, cmd);
  }
  if (!keep_start_posture(common, state, cmd.joint_cfg, turn)) return PlanResult::Refused;

  turn.end_frame = turn.start_frame * MATH64_Frame3{.rot = MATH64_Rotation3Rot(turn.rot_axis, turn.rot_angle)};
  turn.zone = zone_share(cmd);
  plan_junction(state.slots.last(), cmd, turn);
  return commit_segment(common, state, turn);
}

/// The line by `reach` times the search direction. Nothing after a refusal.
std::optional<tp_seg_data> begin_search_line(const mot_common& common, tp_state& state, const mot_move_cmd& cmd,
                                             double reach, double speed) {
  const auto refused = [](MotMsg message) {
    mot_log(message);
    return std::nullopt;
  };
  if (cmd.conveyor.mode != mot_cnv_mode::None) return refused(MotMsg::SearchWithTracking);
  if (cmd.weave.weave_type != mot_weave_type::None) return refused(MotMsg::SearchWithWeave);
  if (cmd.robot_absent) return refused(MotMsg::SearchWithoutRobot);

  auto line = begin_segment(common, state, cmd, tp_seg_kind::Line);
  if (!line) return std::nullopt;
  set_path_speed(common, speed, 0, *line);
  line->end_frame.pos += cmd.until_data.direction * reach;
  set_travel(distance(line->start_frame.pos, line->end_frame.pos), *line);
  if (line->length <= kShortestTravel) return refused(MotMsg::SearchTooShort);
  return keep_start_posture(common, state, kCfgNone, *line) ? line : std::nullopt;
}

}  // namespace

PlanResult MotionMoveLinear(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  return plan_cartesian(common, state, cmd, tp_seg_kind::Line, shape_line);
}

PlanResult MotionMoveRot(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  return plan_cartesian(common, state, cmd, tp_seg_kind::Rotation, shape_rotation);
}

PlanResult MotionSrvTrackTcp(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  const MATH64_Frame3 start =
      GetSegmentTargetFrame(common, motion_get_start_joint(state), {cmd.frames.user, cmd.frames.tool});
  cmd.target_frame = interpolate(start, cmd.target_frame, 0.5);
  cmd.ext_absent = cmd.base_absent = true;
  cmd.zone = std::max(distance(start.pos, cmd.target_frame.pos) / 2, kSmallestTrackingZone);
  return MotionMoveLinear(common, state, cmd);
}

PlanResult MotionSearchLinear(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  const mot_search_data& search = cmd.until_data;
  if (!(search.length > 0)) return refuse(MotMsg::InvalidInput);
  auto line = begin_search_line(common, state, cmd, search.length, search.speed);
  if (!line) return PlanResult::Refused;

  tp_seg_data* previous = state.slots.last();
  line->until = true;
  set_blends(previous, {.in = std::min(zone_before(previous, *line), kWidestSearchBlend)}, *line);
  return commit_segment(common, state, *line);
}

PlanResult MotionSearchReturn(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  const mot_search_data& search = cmd.until_data;
  if (!(search.return_length > 0)) return refuse(MotMsg::InvalidInput);
  const double reach = search.return_length + std::max(cmd.overshoot, 0.0);
  auto line = begin_search_line(common, state, cmd, -reach, search.return_speed);
  if (!line) return PlanResult::Refused;

  line->until = false;
  line->zone_distance = zone_distance(search.return_zone);
  line->zone = std::min(line->zone_distance / search.return_length, 1.0);
  set_blends(state.slots.last(), {.out = 1 - std::min(line->zone, kWidestSearchBlend)}, *line);
  return commit_segment(common, state, *line);
}

}  // namespace tesmar
