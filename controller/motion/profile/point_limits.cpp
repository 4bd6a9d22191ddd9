#include "controller/motion/profile/point_limits.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "controller/core/system_info.h"
#include "controller/kinematics/dynamics.h"

namespace tesmar {
namespace {

constexpr double kCurveMargin = 0.95;
constexpr double kTorqueMargin = 0.9;

/// The share of an axis's acceleration that a change of direction between two points may take.
constexpr double kKinkShare = 0.5;

/// The largest x, at most `ceiling`, for which |`gain` x + `bias`| stays within `limit`; 0 when there is none.
double largest_within(double ceiling, double gain, double limit, double bias = 0) {
  if (gain == 0) return ceiling;
  return std::clamp((std::copysign(limit, gain) - bias) / gain, 0.0, ceiling);
}

template <typename Function>
vp_quad_limit sample_quadratic(const vp_point& point, Function at) {
  return vp_quad_limit::quadratic(at(0.0), at(point.len / 2), at(point.len), point.len);
}

template <typename Function>
vp_quad_limit sample_linear(const vp_point& point, Function at) {
  return vp_quad_limit::linear(at(0.0), at(point.len), point.len);
}

/// The motor torques that accelerate the weightless arm.
MATH64_Col motion_torques(const mot_common& common, const vp_point& point, const MATH64_Col& q, const MATH64_Col& qd,
                          const MATH64_Col& qdd) {
  return rob_inverse_trq(common.robot, q, qd, qdd, point.load, {}, SpringTorque::LeftOut);
}

std::array<vp_torque_terms, kMaxRobotJoints> torque_terms_at(const mot_common& common, const vp_point& point,
                                                             double s) {
  const MATH64_Col rest = MATH64_ColInit1(common.robot_dof());
  MATH64_Col q = rest, dq = rest, ddq = rest;
  for (int i = 0; i < rest.count; ++i) {
    q[i] = point.cubic[i].q(s);
    dq[i] = point.cubic[i].dq(s);
    ddq[i] = point.cubic[i].ddq(s);
  }
  const MATH64_Col tau_a = motion_torques(common, point, q, rest, dq);
  const MATH64_Col tau_b = motion_torques(common, point, q, dq, ddq);
  const MATH64_Col tau_g =
      rob_inverse_trq(common.robot, q, rest, rest, point.load, common.gravity, SpringTorque::Included);

  std::array<vp_torque_terms, kMaxRobotJoints> terms{};
  for (int i = 0; i < rest.count; ++i) terms[i] = {tau_a[i], tau_b[i], tau_g[i]};
  return terms;
}

double axis_speed_limit(const mot_common& common, const vp_point& point, double s) {
  AxisValues dq{};
  double limit = kNoSpeedLimit;
  for (int i = 0; i < common.axis_count; ++i) {
    dq[i] = point.cubic[i].dq(s);
    limit = largest_within(limit, dq[i], common.axis(i).vel_max);
  }
  // Through its couplings a motor may have to turn faster than its own joint asks.
  const AxisValues motors = mot_motor_rates(common, dq);
  for (int i = 0; i < common.robot_dof(); ++i) limit = largest_within(limit, motors[i], common.axis(i).m_vel_max);
  return limit;
}

double manual_axis_speed_limit(const mot_common& common, const vp_point& point, double s) {
  double limit = kNoSpeedLimit;
  for (int i = 0; i < common.axis_count; ++i) {
    limit = largest_within(limit, point.cubic[i].dq(s), manual_speed_limit(common, common.axis(i)));
  }
  return limit;
}

double curve_speed_limit(const mot_common& common, const vp_point& point, double s) {
  double squared = square(kNoSpeedLimit);
  double at_kink = kNoSpeedLimit;
  for (int i = 0; i < common.axis_count; ++i) {
    const double acc_max = common.axis(i).acc_max;
    squared = largest_within(squared, point.cubic[i].ddq(s), acc_max);
    if (s == 0) at_kink = largest_within(at_kink, point.kink_acc[i], kKinkShare * acc_max);
  }
  return std::min(kCurveMargin * std::sqrt(squared), at_kink);
}

/// The speed at which the curvature may change from that of `from` at `from_s` to that of `point` at `s` over `length`.
double jerk_speed_limit(const mot_common& common, const vp_point& from, double from_s, const vp_point& point, double s,
                        double length) {
  double cubed = kNoSpeedLimit * square(kNoSpeedLimit);
  for (int i = 0; i < common.axis_count; ++i) {
    const double change = point.cubic[i].ddq(s) - from.cubic[i].ddq(from.x(from_s));
    if (common.axis(i).jerk_max > 0) cubed = largest_within(cubed, change / length, common.axis(i).jerk_max);
  }
  return std::min(std::cbrt(cubed) * kCurveMargin * common.cfg.motion.vel_ratio_with_jerk, kNoSpeedLimit);
}

vp_quad_limit jerk_speed_limits(const mot_common& common, const vp_point* previous, const vp_point& point) {
  const bool zone_border = previous && previous->move_id == point.move_id && previous->in_zone != point.in_zone;
  if (!previous || zone_border)
    return vp_quad_limit::constant(jerk_speed_limit(common, point, 0, point, point.len, point.len));
  return vp_quad_limit::linear(jerk_speed_limit(common, *previous, 0, point, 0, previous->len),
                               jerk_speed_limit(common, *previous, previous->len, point, point.len, point.len),
                               point.len);
}

/// The largest factor, at most `ceiling`, on the torque term `gain` that every motor can add to gravity.
double torque_headroom(const mot_common& common, const vp_point& point, double s, double vp_torque_terms::*gain,
                       double ceiling) {
  for (int i = 0; i < common.robot_dof(); ++i) {
    const vp_torque_terms terms = point.torque_terms(i, s);
    ceiling = largest_within(ceiling, terms.*gain, usable_torque(common.axis(i), 0), terms.tau_g);
  }
  return ceiling;
}

/// The change per cycle with which `acc` is reached at half of `speed`.
vp_quad_limit change_per_cycle(const vp_quad_limit& acc, const vp_quad_limit& speed, double length) {
  const auto change = [](double a, double v) { return v > 0 ? 2 * ECAT_SRV_LOOP_TIME * a * a / v : a; };
  return vp_quad_limit::linear(change(acc.v_start, speed.v_start), change(acc.v_end, speed.v_end), length);
}

vp_quad_limit ratio_of(const vp_quad_limit& part, const vp_quad_limit& whole, double length) {
  if (whole.v_start <= 0 || whole.v_end <= 0) return vp_limit_set::kFullRatio;
  return vp_quad_limit::linear(part.v_start / whole.v_start, part.v_end / whole.v_end, length);
}

vp_quad_limit lowest_of(std::initializer_list<const vp_quad_limit*> limits, double length) {
  double start = kNoSpeedLimit, mid = kNoSpeedLimit, end = kNoSpeedLimit;
  for (const vp_quad_limit* limit : limits) {
    start = std::min(start, limit->v_start);
    mid = std::min(mid, limit->v_mid);
    end = std::min(end, limit->v_end);
  }
  return vp_quad_limit::quadratic(start, mid, end, length);
}

}  // namespace

double usable_torque(const rob_joint& joint, double motor_speed) {
  const double speed = std::abs(motor_speed);
  if (speed <= joint.rate_vel) return joint.trq_ratio * joint.rate_trq;
  if (speed >= joint.hs_vel) return joint.trq_ratio * joint.hs_trq;
  return joint.trq_ratio * (joint.rate_trq + joint.trq_slope * (speed - joint.rate_vel));
}

double manual_speed_limit(const mot_common& common, const rob_joint& axis) {
  const mot_cfg_motion& motion = common.cfg.motion;
  return std::min(axis.vel_max, axis.is_linear() ? motion.joint_vel_linear : motion.joint_vel_rot);
}

void update_point_kin_dyn_data(const mot_common& common, const vp_point* previous, double turn_time, vp_point& point) {
  if (previous) {
    for (int i = 0; i < common.axis_count; ++i) {
      point.kink_acc[i] = (point.cubic[i].dq(0) - previous->cubic[i].dq(previous->x(previous->len))) / turn_time;
    }
  }
  if (!common.cfg.motion.check_dyn) return;

  const int dof = common.robot_dof();
  const auto start = torque_terms_at(common, point, 0);
  const auto mid = torque_terms_at(common, point, point.len / 2);
  const auto end = torque_terms_at(common, point, point.len);
  const MATH64_Col kink_trq = motion_torques(common, point, make_col(point.positions(dof, 0), dof),
                                             MATH64_ColInit1(dof), make_col(point.kink_acc, dof));
  for (int i = 0; i < dof; ++i) {
    const auto fit = [&](double vp_torque_terms::*term) {
      return Parabola::through(start[i].*term, mid[i].*term, end[i].*term, point.len);
    };
    point.torque[i] = {fit(&vp_torque_terms::tau_a), fit(&vp_torque_terms::tau_b), fit(&vp_torque_terms::tau_g)};
    point.kink_trq[i] = kink_trq[i];
  }
}

void update_point_vmax_by_joint(const mot_common& common, const vp_point* previous, vp_point& point) {
  vp_limit_set& limits = point.raw_limits;
  limits.v_joint = sample_quadratic(point, [&](double s) { return axis_speed_limit(common, point, s); });
  limits.v_joint_man = sample_quadratic(point, [&](double s) { return manual_axis_speed_limit(common, point, s); });
  limits.v_curve = sample_quadratic(point, [&](double s) { return curve_speed_limit(common, point, s); });
  limits.v_jerk = jerk_speed_limits(common, previous, point);
  if (common.cfg.motion.check_dyn) {
    limits.v_torque = sample_linear(point, [&](double s) {
      return kTorqueMargin *
             std::sqrt(torque_headroom(common, point, s, &vp_torque_terms::tau_b, square(kNoSpeedLimit)));
    });
  }
}

void update_point_vmax_allin1(double length, vp_limit_set& limits) {
  const vp_quad_limit shared = lowest_of({&limits.v_curve, &limits.v_jerk, &limits.v_torque}, length);
  limits.v_max = lowest_of({&shared, &limits.v_joint, &limits.v_cmd}, length);
  limits.v_max_man = lowest_of({&shared, &limits.v_joint, &limits.v_joint_man, &limits.v_cmd_man}, length);
}

void update_point_amax(const mot_common& common, vp_point& point) {
  vp_limit_set& limits = point.raw_limits;
  limits.a_joint = sample_linear(point, [&](double s) {
    double limit = kNoAccLimit;
    for (int i = 0; i < common.axis_count; ++i)
      limit = largest_within(limit, point.cubic[i].dq(s), common.axis(i).acc_max);
    return limit;
  });
  limits.a_torque = !common.cfg.motion.check_dyn ? limits.a_joint : sample_linear(point, [&](double s) {
    return kTorqueMargin * torque_headroom(common, point, s, &vp_torque_terms::tau_a, kNoAccLimit);
  });
  limits.a_joint_inc = change_per_cycle(limits.a_joint, limits.v_joint, point.len);
  limits.a_torque_inc = change_per_cycle(limits.a_torque, limits.v_joint, point.len);
  limits.cmd_ratio = ratio_of(limits.v_cmd, limits.v_joint, point.len);
  limits.cmd_ratio_man = ratio_of(limits.v_cmd_man, limits.v_joint, point.len);
}

void vp_update_point_limit(vp_point& point, double vel_scale, double acc_scale) {
  if (point.no_override || point.cnv_end.hold) vel_scale = 1;
  point.acc_scale = acc_scale;

  vp_limit_set& limits = point.eff_limits = point.raw_limits;
  for (vp_quad_limit* limit : {&limits.v_curve, &limits.v_jerk, &limits.a_joint, &limits.a_joint_inc})
    *limit *= acc_scale;
  for (vp_quad_limit* limit : {&limits.v_cmd, &limits.v_cmd_man, &limits.cmd_ratio, &limits.cmd_ratio_man})
    *limit *= vel_scale;
  update_point_vmax_allin1(point.full_len, limits);
}

void update_point_s_time(bool manual, vp_point& point) {
  if (!point.moves()) return;
  const double speed = (point.speed_limit(0, manual) + point.speed_limit(point.len, manual)) / 2;
  point.time = speed > 0 ? point.len / speed : 0;
}

mot_move_err check_point_trq_with_grav(const mot_common& common, const vp_point& point) {
  if (!common.cfg.motion.check_dyn) return mot_move_err::None;
  for (int i = 0; i < common.robot_dof(); ++i) {
    const double gravity = point.torque_terms(i, point.len / 2).tau_g;
    if (std::abs(gravity) > kTorqueMargin * usable_torque(common.axis(i), 0)) return mot_move_err::Torque + i;
  }
  return mot_move_err::None;
}

}  // namespace tesmar
