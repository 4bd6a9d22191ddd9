#include "controller/motion/planner/segment_path.h"

#include <algorithm>
#include <cmath>

#include "controller/motion/planner/frames.h"
#include "controller/motion/planner/joint_space.h"

namespace tesmar {
namespace {

constexpr int kEndSamples = 5;
constexpr int kEndRetries = 20;

MATH64_Vector3 position_on(const tp_seg_circle& circle, double t) {
  const MATH64_Vector3 radial = MATH64_Rotation3Rot(circle.axis, t * circle.angle) * circle.radial;
  return circle.center + radial * std::lerp(circle.r0, circle.r1, t) + circle.axis * std::lerp(circle.h0, circle.h1, t);
}

double speed_ratio(const tp_seg_data& segment) { return segment.is_cartesian() ? 1 : segment.speed; }

/// What the programmed speeds alone make of the segment.
TravelTime programmed_time(const mot_common& common, const tp_seg_data& segment) {
  if (!segment.is_cartesian()) return UpdateVelInTime(common, segment.delta, segment.speed);

  const auto time_at = [&](double speed, double rot_speed) {
    const double turning = rot_speed > 0 ? std::abs(segment.rot_angle) / rot_speed : 0;
    return std::max(segment.length / speed, turning);
  };
  return {time_at(segment.speed, segment.rot_speed), time_at(segment.speed_capped, segment.rot_speed_capped)};
}

struct Followed {
  TravelTime time{};  ///< That the axes need.
  mot_move_err error = mot_move_err::None;
};

/// Follows the segment in a few steps from `from` at `t0` and sets its end joints.
Followed follow_to_end(const mot_common& common, tp_seg_data& segment, mot_joints from, double t0) {
  const double full_step = (1 - t0) / kEndSamples;
  Followed followed;
  for (int halvings = 0, retries = 0;;) {
    const double step = std::ldexp(full_step, -halvings);
    const double t = t0 + step >= 1 - MATH_Epsilon64 ? 1 : t0 + step;
    const PathJoints sample = GetSegDataInfo(common, segment, from.robot, t, segment.cnv.offset_at(t));
    if (!sample) {
      // Past a singularity a long step looks like a jump, or lands on the wrong turn of a joint.
      if (++retries > kEndRetries) return {followed.time, sample.error};
      ++halvings;
      continue;
    }
    const TravelTime time = UpdateVelInTime(common, sample.joints - from, speed_ratio(segment));
    followed.time = {followed.time.free + time.free, followed.time.capped + time.capped};
    from = sample.joints;
    if (t >= 1) break;
    t0 = t;
    halvings = std::max(halvings - 1, 0);
  }
  segment.end.robot = from.robot;
  follow_leading_joints(common, segment.end);
  return followed;
}

}  // namespace

MATH64_Frame3 GetSegDataInfoFrame(const tp_seg_data& segment, double t) {
  if (t >= 1 || !segment.is_cartesian()) return segment.end_frame;
  if (t <= 0) return segment.start_frame;
  if (segment.kind == tp_seg_kind::Spline) return pose_on_spline(segment.spline, t);

  const MATH64_Frame3& start = segment.start_frame;
  const MATH64_Rotation3 rot = start.rot * MATH64_Rotation3Rot(segment.rot_axis, t * segment.rot_angle);
  if (segment.kind == tp_seg_kind::Circle) return {position_on(segment.circle, t), rot};
  return {start.pos + (segment.end_frame.pos - start.pos) * t, rot};
}

mot_joints interpolate_axes(const tp_seg_data& segment, double t) {
  if (t >= 1) return segment.end;
  return t <= 0 ? segment.start : segment.start + segment.delta * t;
}

PathJoints reach_pose(const mot_common& common, const tp_seg_data& segment, const mot_joints& axes,
                      const MATH64_Frame3& pose, const MATH64_Col& reference) {
  const IkResult solution = solve_target(common, axes, segment.frames, pose, reference, segment.joint_cfg);
  return {{solution.joints, axes.ext, axes.base}, move_error_of(solution.status)};
}

PathJoints GetSegDataInfo(const mot_common& common, const tp_seg_data& segment, const MATH64_Col& reference, double t,
                          double cnv_offset) {
  const mot_joints axes = interpolate_axes(segment, t);
  if (segment.kind == tp_seg_kind::Joint) return {axes};
  if (segment.kind == tp_seg_kind::Coordinated && !mot_is_coordinated(segment.frames.path_type)) {
    return {.error = mot_move_err::InvalidPathType};
  }
  MATH64_Frame3 pose = GetSegDataInfoFrame(segment, t);
  if (segment.cnv.sync) pose.pos.x += cnv_offset;
  return reach_pose(common, segment, axes, pose, reference);
}

mot_move_err int_seg_rob_target_joint(const mot_common& common, tp_seg_data& segment) {
  const TravelTime programmed = programmed_time(common, segment);
  const auto [needed, error] = follow_to_end(common, segment, segment.start, 0);
  segment.min_time = std::max(programmed.free, needed.free);
  segment.min_time_capped = std::max({programmed.capped, needed.capped, segment.min_time});
  return error;
}

mot_move_err int_seg_rob_target_joint_with_auto_adjust(const mot_common& common, tp_seg_data& segment) {
  tp_seg_data other_way = segment;
  const mot_move_err error = int_seg_rob_target_joint(common, segment);
  // The axis of no rotation at all is rounding noise.
  if (MATH64_Equal(segment.rot_angle, 0)) return error;

  other_way.rot_angle -= std::copysign(2 * MATH_Pi, other_way.rot_angle);
  if (int_seg_rob_target_joint(common, other_way) != mot_move_err::None) return error;

  const int last = common.robot_dof() - 1;
  const auto travel = [last](const tp_seg_data& way) { return std::abs(way.end.robot[last] - way.start.robot[last]); };
  if (error != mot_move_err::None || travel(other_way) < travel(segment) - MATH_Epsilon32) segment = other_way;
  return mot_move_err::None;
}

bool resolve_end_joints(const mot_common& common, tp_seg_data& segment) {
  return follow_to_end(common, segment, segment.ref, segment.blend_out).error == mot_move_err::None;
}

double get_io_data_seg_pos(bool manual, const tp_seg_data& segment) {
  if (!segment.event) return 0;
  const double offset = segment.event->offset;
  const auto share_of = [offset](double whole) { return whole > 0 ? std::clamp(offset / whole, 0.0, 1.0) : 0; };
  const double of_time = share_of(segment.run_time(manual));
  const double of_length = segment.travels() ? share_of(segment.length) : 0;

  switch (segment.event->trigger) {
    case mot_trigger_type::StartTime: return of_time;
    case mot_trigger_type::EndTime: return 1 - of_time;
    case mot_trigger_type::StartDistance: return of_length;
    case mot_trigger_type::EndDistance: return 1 - of_length;
    default: return 1;
  }
}

MATH64_Frame3 pose_on_spline(const mot_pose_spline& spline, double u) {
  const auto& [x, y, z] = spline.position;
  return {{MATH64_spline_get_p(x, u), MATH64_spline_get_p(y, u), MATH64_spline_get_p(z, u)},
          MATH64_QuatRotation(MATH64_QuatSquad(spline.start, spline.end, spline.start_control, spline.end_control, u))};
}

}  // namespace tesmar
