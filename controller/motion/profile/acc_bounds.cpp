#include "controller/motion/profile/acc_bounds.h"

#include <cmath>

#include "controller/motion/profile/point_limits.h"

namespace tesmar {
namespace {

constexpr double kLeastCmdRatio = 1e-4;

/// How much further than at a cycle's start the axes may be strained during the cycle.
constexpr double kPassingSlack = 1.03;

/// Leaves room for that, and for the error of the fitted torque terms.
constexpr double kTorqueShare = 0.95;

/// Narrows `range` to the accelerations a for which |`gain` a + `bias`| stays within `limit`, with and without `jolt`.
void keep_within(AccRange& range, double gain, double bias, double jolt, double limit) {
  if (gain == 0) return;
  const double per_gain = 1 / gain;
  const double down = (-limit - bias - std::min(jolt, 0.0)) * per_gain;
  const double up = (limit - bias - std::max(jolt, 0.0)) * per_gain;
  range.intersect(gain > 0 ? AccRange{down, up} : AccRange{up, down});
}

/// With `kinked`, the range also holds with what the change of direction into that point asks on top.
AccRange range_at(const mot_common& common, const vp_point& point, double s, double v, const vp_point* kinked,
                  double slack) {
  const double x = point.x(s);
  AccRange range;
  AxisValues speeds{};
  for (int i = 0; i < common.axis_count; ++i) {
    const double dq = point.cubic[i].dq(x);
    speeds[i] = dq * v;
    keep_within(range, dq, point.cubic[i].ddq(x) * v * v, kinked ? kinked->kink_acc[i] * v : 0,
                slack * point.acc_scale * common.axis(i).acc_max);
  }
  if (!common.cfg.motion.check_dyn) return range;

  const AxisValues motor_speeds = mot_motor_rates(common, speeds);
  for (int i = 0; i < common.robot_dof(); ++i) {
    const vp_torque_terms terms = point.torque_terms(i, s);
    keep_within(range, terms.tau_a, terms.tau_g + terms.tau_b * v * v, kinked ? kinked->kink_trq[i] * v : 0,
                slack * kTorqueShare * usable_torque(common.axis(i), motor_speeds[i]));
  }
  return range;
}

}  // namespace

RestOfRun rest_of_run(const PointRing& points, const vp_path_state& from) {
  RestOfRun rest{points[from.point].len - from.s, from.point};
  while (!points.ends_run(rest.last)) rest.length += points[++rest.last].len;
  return rest;
}

vp_path_state walk(const PointRing& points, vp_path_state from, double distance) {
  from.s += distance;
  while (from.s > points[from.point].len && !points.ends_run(from.point)) from.s -= points[from.point++].len;
  from.s = std::min(from.s, points[from.point].len);
  return from;
}

Travel travel(double speed, double acc, double duration) {
  const double reached = speed + acc * duration;
  if (reached < 0) return {-square(speed) / (2 * acc), 0};
  return {(speed + reached) * duration / 2, reached};
}

vp_path_state stand(const PointRing& points, vp_path_state from, double duration) {
  vp_path_state at{from.point, from.s + duration};
  while (!points[at.point].moves() && at.s >= points[at.point].time && at.point < points.tail()) {
    at.s -= points[at.point++].time;
  }
  at.s = points[at.point].moves() ? 0 : std::min(at.s, points[at.point].time);
  return at;
}

PathAccLimits path_acc_limits(const vp_point& point, double s, bool manual) {
  const vp_limit_set& limits = point.eff_limits;
  const double x = point.x(s);
  const double ratio = (manual ? limits.cmd_ratio_man : limits.cmd_ratio).at(x);
  return {point.weave_hold ? 1 : std::clamp(ratio, kLeastCmdRatio, 1.0), limits.a_joint.at(x), limits.a_joint_inc.at(x),
          limits.a_torque.at(x), limits.a_torque_inc.at(x)};
}

AccRange drive_range(const mot_common& common, const vp_point& point, double s, double v) {
  return range_at(common, point, s, v, nullptr, 1);
}

AccRange drive_range_in_passing(const mot_common& common, const vp_point& point, double s, double v,
                                const vp_point* kinked) {
  return range_at(common, point, s, v, kinked, kPassingSlack);
}

}  // namespace tesmar
