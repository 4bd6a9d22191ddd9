// The path point: a short piece of planned path with all that the velocity profile needs to run along it.
//
// Positions on a point are measured in s, the joint-space length: the root of the sum over all axes of
// (travel / top speed) squared. An axis that moves alone at its top speed covers 1 in a second. Path speeds are in s
// per second, path accelerations in s per second squared. Axes are in packed order.
//
// A plain value, used by the real-time thread.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "controller/motion/mot_common.h"
#include "controller/motion/mot_move_cmd.h"
#include "controller/motion/profile/quad_limit.h"

namespace tesmar {

/// How a point ends.
enum class vp_point_kind {
  Continue,  ///< The motion runs on into the next point.
  Stop,
  Reverse,  ///< The motion stops, and the next point leads straight back.
  NoMove,   ///< The robot stands for the point's `time`; positions on it count in seconds.
};

/// The position of one axis along a point.
struct vp_cubic {
  double a0 = 0, a1 = 0, a2 = 0, a3 = 0;
  double q_min = 0, q_max = 0;  ///< Its range on the point.

  double unclamped(double x) const { return a0 + (a1 + (a2 + a3 * x) * x) * x; }
  double q(double x) const { return std::clamp(unclamped(x), q_min, q_max); }
  double dq(double x) const { return a1 + (2 * a2 + 3 * a3 * x) * x; }
  double ddq(double x) const { return 2 * a2 + 6 * a3 * x; }
};

/// At the path speed v and the path acceleration a, a motor gives `tau_a` a + `tau_b` v^2 + `tau_g`.
struct vp_torque_terms {
  double tau_a = 0, tau_b = 0, tau_g = 0;
};

/// The torque terms of one motor along a point.
struct vp_torque_model {
  Parabola tau_a{}, tau_b{}, tau_g{};
};

/// The members with `_man` replace their namesakes in manual mode and for jogs.
struct vp_limit_set {
  static constexpr auto kAnySpeed = vp_quad_limit::constant(kNoSpeedLimit);
  static constexpr auto kAnyAcc = vp_quad_limit::constant(kNoAccLimit);
  static constexpr auto kFullRatio = vp_quad_limit::constant(1);

  // Path speeds.
  vp_quad_limit v_joint = kAnySpeed, v_joint_man = kAnySpeed;  ///< From the axis and motor speeds.
  vp_quad_limit v_curve = kAnySpeed;                           ///< From the axis accelerations where the path bends.
  vp_quad_limit v_jerk = kAnySpeed;
  vp_quad_limit v_torque = kAnySpeed;
  vp_quad_limit v_cmd = kAnySpeed, v_cmd_man = kAnySpeed;  ///< From the programmed speed.
  vp_quad_limit v_max = kAnySpeed, v_max_man = kAnySpeed;  ///< The lowest of them all.

  // Path accelerations, and by how much they may change from one cycle to the next.
  vp_quad_limit a_joint = kAnyAcc, a_joint_inc = kAnyAcc;
  vp_quad_limit a_torque = kAnyAcc, a_torque_inc = kAnyAcc;

  /// `v_cmd` over `v_joint`. Accelerations shrink by it, so a slow move takes as long to get up to speed as a fast one.
  vp_quad_limit cmd_ratio = kFullRatio, cmd_ratio_man = kFullRatio;
};

/// A target on a conveyor, as `mot_track_state` described it when a move began to follow it.
struct vp_cnv_target {
  int conveyor = 0;
  int target = 0;
  std::int64_t latch = 0;
  double offset = 0;

  bool is(const vp_cnv_target& other) const { return conveyor == other.conveyor && target == other.target; }
};

/// The tie between a path and a conveyor target.
struct vp_cnv_link {
  bool sync = false;    ///< Nothing else counts without this.
  bool hold = false;    ///< The tool rests on the target; the speed override does not apply.
  bool frozen = false;  ///< The path is leaving the target: compensation no longer follows it.
  vp_cnv_target target{};

  bool follows(const vp_cnv_target& other) const { return sync && target.is(other); }
  bool shares_target(const vp_cnv_link& other) const { return other.sync && follows(other.target); }
};

struct vp_point {
  vp_point_kind kind = vp_point_kind::Continue;
  bool in_zone = false;      ///< It lies wholly inside a blend.
  bool jog = false;          ///< It uses the manual limits in every mode.
  bool weave_hold = false;   ///< It may use the whole acceleration however slow the programmed speed is.
  bool no_override = false;  ///< The speed override does not apply.

  mot_move_id move_id = 0;
  std::int64_t move_tag = 0;
  int joint_cfg = 0;
  mot_frames frames{};
  rob_load_data load{};
  std::array<double, 3> seg_lengths{};  ///< Of the whole segment: robot, external axes, base.

  double s0 = 0;        ///< Where a point that was cut out of a longer one begins in that one's functions.
  double len = 0;       ///< Above 0 unless the robot stands.
  double full_len = 0;  ///< The length before any cut, over which the limits were sampled.
  double time = 0;      ///< At the speed limit, s.
  double t0 = 0, t1 = 0, t_rate = 0;  ///< The segment parameter: `t0` + (`s0` + s) `t_rate`, and `t1` at the end.

  std::array<vp_cubic, kMaxAxes> cubic{};
  mot_joints end{};
  MATH64_Col end_joints_plain{};  ///< The robot's joints at the end without the weave.

  std::array<vp_torque_model, kMaxRobotJoints> torque{};  ///< Zero without `check_dyn`.

  /// What a change of direction on entering the point asks of each axis and motor, per unit of path speed.
  AxisValues kink_acc{};
  std::array<double, kMaxRobotJoints> kink_trq{};

  vp_limit_set raw_limits{};
  vp_limit_set eff_limits{};  ///< With the speed override and `acc_scale` applied.
  double acc_scale = 1;

  vp_cnv_link cnv_start{};          ///< Of the segment before.
  double cnv_start_pos = 0;         ///< The conveyor position at which that segment ends, m.
  vp_cnv_link cnv_end{};            ///< Of this segment.
  double cnv_from = 0, cnv_to = 0;  ///< The conveyor positions that are built into the point's two ends, m.

  bool moves() const { return kind != vp_point_kind::NoMove; }

  /// The last position on the point.
  double extent() const { return moves() ? len : time; }

  /// The argument of the point's functions for the position `s`.
  double x(double s) const { return s0 + std::clamp(s, 0.0, len); }

  bool uses_manual_limits(bool manual_mode) const { return manual_mode || jog; }

  const vp_quad_limit& speed_limits(bool manual_mode) const {
    return uses_manual_limits(manual_mode) ? eff_limits.v_max_man : eff_limits.v_max;
  }
  double speed_limit(double s, bool manual_mode) const { return moves() ? speed_limits(manual_mode).at(x(s)) : 0; }

  vp_torque_terms torque_terms(int joint, double s) const {
    const vp_torque_model& model = torque[joint];
    return {model.tau_a.at(x(s)), model.tau_b.at(x(s)), model.tau_g.at(x(s))};
  }

  AxisValues positions(int axis_count, double s) const;
  double seg_frac(double s) const;
  double cnv_pos(double s) const;
};

/// The piece of `source` that begins at `from` and is at most `span` long. A span of 0 gives a no-move point of no
/// duration at that place.
vp_point vp_get_point_by_point(const mot_common& common, const vp_point& source, double from, double span);

}  // namespace tesmar
