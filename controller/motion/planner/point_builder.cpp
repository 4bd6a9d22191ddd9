#include "controller/motion/planner/point_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "controller/core/system_info.h"
#include "controller/motion/planner/blend.h"
#include "controller/motion/planner/frames.h"
#include "controller/motion/planner/joint_space.h"
#include "controller/motion/planner/plan_steps.h"
#include "controller/motion/planner/weave.h"
#include "controller/motion/profile/filter.h"
#include "controller/motion/profile/point_limits.h"

namespace tesmar {
namespace {

/// A point is sampled at its ends and at the thirds of its parameter range.
constexpr int kThirds = 3;
using Thirds = std::array<double, kThirds>;

/// With a third shorter than this share of the point, rounding would shape the cubic.
constexpr double kShortestThird = 1e-4;

constexpr double kSoftLimitTolerance = 1e-6;

struct Samples {
  std::array<mot_joints, kThirds + 1> joints{};
  std::array<MATH64_Frame3, kThirds + 1> poses{};  ///< Without the weave and, when tracking, on the belt.
  MATH64_Col plain_end{};
};

double sum(const Thirds& thirds) { return std::accumulate(thirds.begin(), thirds.end(), 0.0); }

double at_sample(double start, double end, int sample) {
  return std::lerp(start, end, static_cast<double>(sample) / kThirds);
}

mot_move_err sample_segment(const mot_common& common, const tp_state& state, const PointRange& range,
                            Samples& samples) {
  const tp_seg_data& segment = state.slots.current;
  const PointRing& points = state.profile.points;
  samples.joints.front() = end_of_points(state);
  mot_joints plain = samples.joints.front();
  if (!points.empty()) plain.robot = points.back().end_joints_plain;

  for (int k = 0; k <= kThirds; ++k) {
    const double t = at_sample(range.t0, range.t1, k);
    const double offset = at_sample(range.conveyor.from, range.conveyor.to, k);
    if (k > 0) {
      const PathJoints sample = GetSeg0Info(common, state.slots, samples.joints.front().robot, t, offset);
      if (!sample) return sample.error;
      samples.joints[k] = plain = sample.joints;
    }
    if (!segment.is_cartesian()) continue;

    MATH64_Frame3& pose = samples.poses[k] = GetSegmentTargetFrame(common, plain, segment.frames);
    if (segment.cnv.sync) pose.pos.x -= offset;
    if (k > 0 && segment.weave.active()) {
      const auto weaved =
          update_joint_value_with_weave(common, segment, plain, t, pose, pose.pos - samples.poses[k - 1].pos);
      if (!weaved) return mot_move_err::Weave;
      samples.joints[k].robot = *weaved;
      follow_leading_joints(common, samples.joints[k]);
    }
  }
  samples.plain_end = plain.robot;
  return mot_move_err::None;
}

vp_cubic straight(double from, double to, double length) {
  return {from, (to - from) / length, 0, 0, std::min(from, to), std::max(from, to)};
}

/// The cubic through four values that lie `lengths` apart.
vp_cubic cubic_through(const std::array<double, kThirds + 1>& q, const Thirds& lengths) {
  const double s1 = lengths[0], s2 = s1 + lengths[1], s3 = sum(lengths);
  if (std::ranges::min(lengths) < kShortestThird * s3) return straight(q.front(), q.back(), s3);

  // Newton's divided differences, multiplied out.
  const auto slope = [&](int k) { return (q[k + 1] - q[k]) / lengths[k]; };
  const double second = (slope(1) - slope(0)) / s2;
  const double third = ((slope(2) - slope(1)) / (s3 - s1) - second) / s3;
  vp_cubic cubic{q[0],
                 slope(0) - second * s1 + third * s1 * s2,
                 second - third * (s1 + s2),
                 third,
                 std::ranges::min(q),
                 std::ranges::max(q)};

  // An axis that turns round does so between the samples. Cutting its turn off would jolt it.
  const double discriminant = square(cubic.a2) - 3 * cubic.a3 * cubic.a1;
  if (discriminant <= 0) return cubic;
  const double root = -(cubic.a2 + std::copysign(std::sqrt(discriminant), cubic.a2));
  for (const double s : {cubic.a1 / root, cubic.a3 != 0 ? root / (3 * cubic.a3) : 0}) {
    if (s <= 0 || s >= s3) continue;
    cubic.q_min = std::min(cubic.q_min, cubic.unclamped(s));
    cubic.q_max = std::max(cubic.q_max, cubic.unclamped(s));
  }
  return cubic;
}

/// An axis that is already beyond a limit may move back.
mot_move_err check_soft_limits(const mot_common& common, const tp_state& state, const vp_point& point) {
  for (int i = 0; state.inputs.soft_limits && i < common.axis_count; ++i) {
    const vp_cubic& cubic = point.cubic[i];
    const rob_joint& axis = common.axis(i);
    if (cubic.q_max > std::max(axis.pos_max + kSoftLimitTolerance, cubic.a0 + MATH_Epsilon64)) {
      return mot_move_err::RobotUpperLimit + common.axis_slot[i];
    }
    if (cubic.q_min < std::min(axis.pos_min - kSoftLimitTolerance, cubic.a0 - MATH_Epsilon64)) {
      return mot_move_err::RobotLowerLimit + common.axis_slot[i];
    }
  }
  return mot_move_err::None;
}

/// Gives a point its length, its end and its axes from `cubic_of(axis)`. Without length it stands at `start`.
template <typename Function>
void lay_out(const mot_common& common, const mot_joints& start, double length, Function cubic_of, vp_point& point) {
  if (length > MATH_Epsilon64) {
    point.len = point.full_len = length;
    point.t_rate = (point.t1 - point.t0) / length;
  } else {
    point.kind = vp_point_kind::NoMove;
    point.end = start;
  }
  for (int i = 0; i < common.axis_count; ++i) {
    const int slot = common.axis_slot[i];
    point.cubic[i] = point.moves() ? cubic_of(slot) : straight(start.at_slot(slot), start.at_slot(slot), 1);
  }
  point.joint_cfg = rob_get_joint_cfg(common.robot, point.end.robot).value_or(kCfgNone);
}

/// The path speeds at which thirds of these `lengths` get through `amounts` of something at `rate` per second.
Thirds speeds_for(const Thirds& lengths, const Thirds& amounts, double rate) {
  Thirds speeds{kNoSpeedLimit, kNoSpeedLimit, kNoSpeedLimit};
  if (rate <= 0 || sum(amounts) <= 0) return speeds;
  const bool each_counts = std::ranges::min(amounts) > 0 && std::ranges::min(lengths) > 0;
  for (int k = 0; k < kThirds; ++k) {
    speeds[k] = std::min(rate * (each_counts ? lengths[k] / amounts[k] : sum(lengths) / sum(amounts)), kNoSpeedLimit);
  }
  return speeds;
}

void update_point_vmax_by_cmd(const tp_seg_data& segment, const Samples& samples, const Thirds& lengths,
                              vp_point& point) {
  vp_limit_set& limits = point.raw_limits;
  if (segment.kind == tp_seg_kind::Coordinated || segment.kind == tp_seg_kind::Joint) {
    (limits.v_cmd = limits.v_joint) *= segment.speed;
    (limits.v_cmd_man = limits.v_joint_man) *= segment.speed_capped;
    return;
  }
  if (segment.kind == tp_seg_kind::Hold) {
    const double third = point.time / kThirds;
    const auto [start, mid, end] = speeds_for(lengths, {third, third, third}, 1);
    limits.v_cmd = limits.v_cmd_man = vp_quad_limit::quadratic(start, mid, end, point.len);
    return;
  }

  Thirds distances{}, angles{};
  for (int k = 0; k < kThirds; ++k) {
    const MATH64_Vel step = MATH64_Frame3Diff(samples.poses[k], samples.poses[k + 1], 1);
    distances[k] = MATH64_Vector3Norm(step.linear);
    angles[k] = MATH64_Vector3Norm(step.angular);
  }
  const auto limit_for = [&](double speed, double rot_speed) {
    const Thirds by_path = speeds_for(lengths, segment.travels() ? distances : angles, speed);
    const Thirds by_turn = speeds_for(lengths, angles, rot_speed);
    const auto lower = [&](int k) { return std::min(by_path[k], by_turn[k]); };
    return vp_quad_limit::quadratic(lower(0), lower(1), lower(2), point.len);
  };
  limits.v_cmd = limit_for(segment.speed, segment.rot_speed);
  limits.v_cmd_man = limit_for(segment.speed_capped, segment.rot_speed_capped);
}

void describe_stretch(const tp_seg_data& segment, const PointRange& range, vp_point& point) {
  const bool holds = segment.kind == tp_seg_kind::Hold;
  const bool ends_at_rest = range.t1 >= 1 && !segment.blends_out() && !holds;
  point.kind = ends_at_rest ? vp_point_kind::Stop : vp_point_kind::Continue;
  point.in_zone = range.t1 <= segment.blend_in || range.t0 >= segment.blend_out;
  point.jog = segment.jog;
  point.weave_hold = holds || weaves_steadily(segment.weave, range.t0, range.t1);
  point.no_override = segment.no_override;
  point.move_id = segment.id;
  point.move_tag = segment.tag;
  point.frames = segment.frames;
  point.load = segment.load;
  point.seg_lengths = {segment.length, segment.ext_length, segment.base_length};
  point.time = range.duration;
  point.t0 = holds ? 1 : range.t0;
  point.t1 = range.t1;
}

/// The limits of a moving point around its programmed speed, which `set_cmd_speed` gives it.
template <typename Function>
void add_limits(const mot_common& common, const vp_point* previous, double turn_time, Function set_cmd_speed,
                vp_point& point) {
  update_point_kin_dyn_data(common, point.moves() ? previous : nullptr, turn_time, point);
  if (!point.moves()) return;
  update_point_vmax_by_joint(common, previous, point);
  set_cmd_speed();
  update_point_vmax_allin1(point.len, point.raw_limits);
  update_point_amax(common, point);
}

PathJoints guided_joints(const mot_common& common, const mot_egm_target& target, const mot_joints& start) {
  PathJoints end{start};
  if (target.is_pose) {
    const auto& [x, y, z, roll, pitch, yaw] = target.values;
    const IkResult solution =
        rob_get_joint_pos(common.robot, {}, MATH64_Frame3Init4(x, y, z, roll, pitch, yaw), start.robot,
                          rob_get_joint_cfg(common.robot, start.robot).value_or(kCfgNone));
    if (!solution) return {.error = move_error_of(solution.status)};
    end.joints.robot = solution.joints;
  } else {
    end.joints.robot = make_col(target.values, common.robot_dof());
  }
  end.error = move_error_of(rob_linkage_status(common.robot, end.joints.robot));
  follow_leading_joints(common, end.joints);
  return end;
}

}  // namespace

mot_move_err PushSegmentToList_int(const mot_common& common, const tp_state& state, const PointRange& range,
                                   const vp_point* previous, vp_point& point) {
  const tp_seg_data& segment = state.slots.current;
  Samples samples;
  if (const auto error = sample_segment(common, state, range, samples); error != mot_move_err::None) return error;

  const auto& q = samples.joints;
  Thirds lengths{};
  for (int k = 0; k < kThirds; ++k) lengths[k] = get_joint_s_len(common, q[k + 1] - q[k]);
  const auto cubic_of = [&](int slot) {
    return cubic_through({q[0].at_slot(slot), q[1].at_slot(slot), q[2].at_slot(slot), q[3].at_slot(slot)}, lengths);
  };

  describe_stretch(segment, range, point);
  point.end = q.back();
  point.end_joints_plain = samples.plain_end;
  lay_out(common, q.front(), sum(lengths), cubic_of, point);
  add_limits(
      common, previous, mot_filter_get_window(), [&] { update_point_vmax_by_cmd(segment, samples, lengths, point); },
      point);
  return check_soft_limits(common, state, point);
}

mot_move_err build_guided_point(const mot_common& common, const tp_state& state, const vp_point* previous,
                                vp_point& point) {
  const tp_egm_batch& batch = *state.egm_batch;
  const mot_egm_target& target = batch.targets[batch.next];
  const mot_joints& start = end_of_points(state);
  const PathJoints end = guided_joints(common, target, start);
  if (!end) return end.error;

  point.weave_hold = batch.mode == 0;
  point.no_override = true;
  point.move_id = batch.id;
  point.move_tag = batch.tag;
  point.load = batch.load;
  point.time = target.time;
  point.t0 = target.progress_start;
  point.t1 = target.progress_end;
  point.end = end.joints;
  point.end_joints_plain = end.joints.robot;
  const double length = get_joint_s_len(common, end.joints - start);
  lay_out(
      common, start, length, [&](int slot) { return straight(start.at_slot(slot), end.joints.at_slot(slot), length); },
      point);

  // Samples of a smooth motion change their direction at every point; up to a cycle of that counts as bending.
  const double turn_time = std::max(mot_filter_get_window(), std::min(target.time, ECAT_SRV_LOOP_TIME));
  const auto set_cmd_speed = [&] {
    vp_limit_set& limits = point.raw_limits;
    const double speed = target.time > 0 ? length / target.time : kNoSpeedLimit;
    limits.v_cmd = vp_quad_limit::constant(std::min(speed, limits.v_joint.v_lo));
    limits.v_cmd_man = vp_quad_limit::constant(std::min(speed, limits.v_joint_man.v_lo));
  };
  add_limits(common, previous, turn_time, set_cmd_speed, point);
  return check_soft_limits(common, state, point);
}

}  // namespace tesmar
