#include "controller/motion/planner/plan_steps.h"

#include <algorithm>

#include "controller/motion/planner/blend.h"
#include "controller/motion/planner/conveyor_offset.h"
#include "controller/motion/planner/frames.h"
#include "controller/motion/planner/joint_space.h"
#include "controller/motion/planner/segment_path.h"
#include "controller/motion/planner/weave.h"

namespace tesmar {
namespace {

constexpr double kSlowestSpeed = 1e-5;
constexpr double kSlowestRatio = 0.001;
constexpr double kSmallestZoneShare = 0.001;
constexpr double kSmallestZoneDistance = 0.0001;

double usable_speed(double speed, double least, double most) {
  if (speed <= 0) mot_log(MotMsg::ZeroSpeed);
  return std::clamp(speed, least, most);
}

/// A synchronised axis has no travel of its own: it follows its robot joint point by point.
bool hold_synchronised_axes(const mot_common& common, const mot_joints& start, mot_joints& end) {
  for (int i = 0; i < common.ext_dof(); ++i) {
    const auto joint = leading_joint(common, i);
    if (!joint) continue;
    const rob_joint& axis = common.joints[kFirstExtSlot + i];
    const bool in_place = MATH64_Equal2(start.ext[i], start.robot[*joint], start_tolerance(axis));
    if (!in_place || axis.is_linear() != common.joints[*joint].is_linear()) {
      mot_log(in_place ? MotMsg::SyncAxisType : MotMsg::SyncAxisStart, i + 1, *joint + 1);
      return false;
    }
    end.ext[i] = start.ext[i];
  }
  return true;
}

bool accept_options(const tp_state& state, const mot_move_cmd& cmd) {
  if (cmd.conveyor.mode != mot_cnv_mode::None) return accept_conveyor_options(state, cmd);
  const char* field = cmd.weave.weave_type != mot_weave_type::None ? invalid_weave_field(cmd.weave) : nullptr;
  if (field) mot_log(MotMsg::InvalidWeave, field);
  return !field;
}

}  // namespace

const mot_joints& end_of_points(const tp_state& state) {
  const PointRing& points = state.profile.points;
  return points.empty() ? state.inputs.commanded : points.back().end;
}

const mot_joints& motion_get_start_joint(const tp_state& state) {
  const tp_seg_data* last = state.slots.last();
  return last ? last->end : end_of_points(state);
}

mot_joints target_joints(const mot_common& common, const mot_move_cmd& cmd, const mot_joints& start) {
  const mot_joints target{cmd.robot_absent ? start.robot : cmd.target.robot,
                          cmd.ext_absent ? start.ext : cmd.target.ext, cmd.base_absent ? start.base : cmd.target.base};
  // Values for axes that do not exist are dropped.
  return mot_unpack(common, mot_pack(common, target));
}

double zone_share(const mot_move_cmd& cmd) {
  if (cmd.until) return 0;
  return cmd.zone > 0 ? std::clamp(cmd.zone, kSmallestZoneShare, 1.0) : cmd.zone;
}

double zone_distance(double zone) { return zone > 0 ? std::max(zone, kSmallestZoneDistance) : 0; }

void set_path_speed(const mot_common& common, double speed, double rot_speed, tp_seg_data& segment) {
  const mot_cfg_motion& manual = common.cfg.motion;
  const double vmax = common.cfg.robot.vmax;
  segment.speed = usable_speed(speed, kSlowestSpeed, kFastestSpeed);
  if (segment.travels() && vmax > 0) segment.speed = std::min(segment.speed, vmax);
  segment.speed_capped = std::min(segment.speed, segment.travels() ? manual.cart_vel_linear : manual.cart_vel_rot);
  segment.rot_speed = rot_speed > 0 ? std::clamp(rot_speed, kSlowestSpeed, kFastestSpeed) : 0;
  segment.rot_speed_capped = std::min(segment.rot_speed, manual.cart_vel_rot);
}

void set_speed_ratio(double ratio, tp_seg_data& segment) {
  segment.speed = segment.speed_capped = usable_speed(ratio, kSlowestRatio, 1);
}

std::optional<tp_seg_data> begin_segment(const mot_common& common, const tp_state& state, const mot_move_cmd& cmd,
                                         tp_seg_kind kind) {
  tp_seg_data segment{.id = cmd.id, .tag = cmd.tag, .kind = kind, .frames = cmd.frames};
  segment.start = segment.ref = motion_get_start_joint(state);
  segment.end = target_joints(common, cmd, segment.start);
  if (!hold_synchronised_axes(common, segment.start, segment.end)) return std::nullopt;
  if (kind != tp_seg_kind::Joint) {
    segment.end.robot = segment.start.robot;
    segment.start_frame = segment.end_frame = GetSegmentTargetFrame(common, segment.start, cmd.frames);
  }

  segment.delta = segment.end - segment.start;
  segment.length = longest_travel(segment.delta.robot);
  segment.ext_length = longest_travel(segment.delta.ext);
  segment.base_length = longest_travel(segment.delta.base);
  segment.speed_scale = cmd.speed_lock ? 1 : cmd.speed_scale;
  segment.acc_scale = cmd.acc_scale;
  segment.no_override = cmd.speed_lock;
  segment.jog = cmd.jog;
  segment.load = cmd.load;
  segment.event = cmd.event;
  segment.until = cmd.until;
  return segment;
}

bool keep_start_posture(const mot_common& common, tp_state& state, int wanted_cfg, tp_seg_data& segment) {
  const auto cfg = rob_get_joint_cfg(common.robot, segment.start.robot);
  if (!cfg || (wanted_cfg != kCfgNone && wanted_cfg != *cfg)) {
    mot_log(cfg ? MotMsg::ConfigMismatch : MotMsg::NoStartConfig);
    state.move_err = mot_move_err::InvalidCfg;
    return false;
  }
  segment.joint_cfg = *cfg;
  return true;
}

PlanResult commit_segment(const mot_common& common, tp_state& state, tp_seg_data& segment, TurnDirection turn) {
  const mot_move_err error = turn == TurnDirection::AsGiven
                                 ? int_seg_rob_target_joint(common, segment)
                                 : int_seg_rob_target_joint_with_auto_adjust(common, segment);
  // A move with a stop condition is not expected to reach its end.
  if (error != mot_move_err::None && !segment.until) {
    state.plan_error = true;
    state.move_err = error;
  }

  update_seg_cnv_info(state, segment);
  tp_slots& slots = state.slots;
  (slots.current.in_use() ? slots.next : slots.current) = segment;
  return PlanResult::Planned;
}

PlanResult move_without_robot(const mot_common& common, tp_state& state, mot_move_cmd& cmd) {
  cmd.robot_absent = true;
  cmd.frames.path_type = mot_path_type_enum::World;
  return MotionMoveJoint(common, state, cmd);
}

PlanResult plan_cartesian(const mot_common& common, tp_state& state, mot_move_cmd& cmd, tp_seg_kind kind,
                          CartesianPlanner planner) {
  if (!accept_options(state, cmd)) return PlanResult::Refused;
  if (cmd.robot_absent) {
    cmd.speed = 1;
    return move_without_robot(common, state, cmd);
  }

  auto segment = begin_segment(common, state, cmd, kind);
  if (!segment) return PlanResult::Refused;
  set_path_speed(common, cmd.speed, cmd.rot_speed, *segment);
  if (cmd.conveyor.mode == mot_cnv_mode::Track) start_tracking(common, state, *segment);
  segment->end_frame = cmd.target_frame;
  segment->end_frame.pos.x += conveyor_shift(state, cmd);
  return planner(common, state, cmd, *segment);
}

void set_travel(double length, tp_seg_data& segment) {
  const AxisAngle turn =
      MATH64_Rotation3GetRotAngle(MATH64_Rotation3Inverse(segment.start_frame.rot) * segment.end_frame.rot);
  segment.rot_axis = turn.axis;
  segment.rot_angle = turn.angle;
  segment.length = length;
  if (length > 0) segment.twist = MATH64_Frame3Diff(segment.start_frame, segment.end_frame, length);
}

void set_zone_distance(const mot_move_cmd& cmd, tp_seg_data& segment) {
  segment.zone_distance = cmd.until ? 0 : zone_distance(cmd.zone);
  segment.zone = std::min(segment.zone_distance / segment.length, 1.0);
}

PlanResult finish_travel(const mot_common& common, tp_state& state, mot_move_cmd& cmd, double length,
                         tp_seg_data& segment) {
  set_travel(length, segment);
  if (length <= kShortestTravel) {
    cmd.axis = segment.rot_axis;
    cmd.angle = segment.rot_angle;
    cmd.speed = kFastestSpeed;
    return MotionMoveRot(common, state, cmd);
  }
  if (!keep_start_posture(common, state, cmd.joint_cfg, segment)) return PlanResult::Refused;

  tp_seg_data* previous = state.slots.last();
  set_zone_distance(cmd, segment);
  plan_junction(previous, cmd, segment);
  update_weave_internal_data(segment, cmd.weave, segment.blends_in() && previous->weave.active() ? previous : nullptr);

  const bool adjust = common.cfg.motion.auto_adjust_rot_angle && !cmd.jog;
  return commit_segment(common, state, segment, adjust ? TurnDirection::ShorterForLastJoint : TurnDirection::AsGiven);
}

}  // namespace tesmar
