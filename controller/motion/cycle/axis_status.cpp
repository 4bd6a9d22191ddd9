#include "controller/motion/cycle/axis_status.h"

#include <algorithm>
#include <cmath>

#include "controller/motion/planner/frames.h"

namespace tesmar {
namespace {

/// A value of the axis record and its running maximum.
struct Peak {
  double mot_joint_info::*value;
  double mot_joint_info::*maximum;
};

constexpr std::array<Peak, 8> kPeaks{{
    {&mot_joint_info::joint_vel, &mot_joint_info::joint_vel_max},
    {&mot_joint_info::fbk_motor_vel, &mot_joint_info::fbk_motor_vel_max},
    {&mot_joint_info::fbk_motor_trq, &mot_joint_info::fbk_motor_trq_max},
    {&mot_joint_info::cmd_motor_vel, &mot_joint_info::cmd_motor_vel_max},
    {&mot_joint_info::cmd_motor_trq, &mot_joint_info::cmd_motor_trq_max},
    {&mot_joint_info::pos_err, &mot_joint_info::pos_err_max},
    {&mot_joint_info::vel_err, &mot_joint_info::vel_err_max},
    {&mot_joint_info::trq_err, &mot_joint_info::trq_err_max},
}};

/// Below this share of its top speed, a motor's lag says more about friction than about time.
constexpr double kSpeedForResponseDelay = 0.1;

constexpr double kProbeStandstill = 1e-6;
constexpr double kProbeCruise = 1e-4;

void copy_feedback(const srv_feedback_t& feedback, int encoder_bits, mot_joint_info& axis) {
  axis.srv_enabled = feedback.enabled;
  axis.srv_online = feedback.online;
  axis.srv_operational = feedback.operational;
  axis.err_code = static_cast<int>(feedback.error_code);
  axis.op_mode = static_cast<int>(feedback.mode);
  axis.enc_value = feedback.raw_position;
  axis.enc_turns = feedback.raw_position >> encoder_bits;
  axis.enc_lap = feedback.raw_position & static_cast<std::int32_t>((1U << encoder_bits) - 1);
  axis.fbk_motor_pos = feedback.position;
  axis.fbk_motor_vel = feedback.velocity;
  axis.fbk_motor_trq = feedback.torque_ratio;
  axis.load_rate = feedback.load_ratio;
}

void widen(double value, bool first, double& lowest, double& highest) {
  lowest = first ? value : std::min(lowest, value);
  highest = first ? value : std::max(highest, value);
}

mot_probe_group& group_of(const MotorSample& commanded, mot_joint_probe& probe) {
  if (commanded.acc > kProbeCruise) return probe.positive_acc;
  if (commanded.acc < -kProbeCruise) return probe.negative_acc;
  return commanded.vel > 0 ? probe.positive_cruise : probe.negative_cruise;
}

}  // namespace

void update_axis_status(const mot_common& common, const Drives& drives, bool following, mot_motion_info& info) {
  AxisValues motor_pos{}, motor_vel{};
  for (int i = 0; i < common.axis_count; ++i) {
    motor_pos[i] = drives.feedback(i).position;
    motor_vel[i] = drives.feedback(i).velocity;
  }
  const AxisValues pos = mot_axis_positions(common, motor_pos);
  const AxisValues vel = mot_axis_rates(common, motor_vel);

  for (int i = 0; i < common.axis_count; ++i) {
    const int slot = common.axis_slot[i];
    mot_joint_info& axis = info.axes[slot];
    axis.srv_type = drives.servo_type(i);
    copy_feedback(drives.feedback(i), mot_slot_cfg(common.cfg, slot).enc_res, axis);
    axis.prev_joint_pos = axis.joint_pos;
    axis.joint_pos = pos[i];
    axis.joint_vel = vel[i];

    const MotorSample& commanded = drives.answered_set_point(i, 0);
    axis.cmd_motor_pos = commanded.pos;
    axis.cmd_motor_vel = commanded.vel;
    axis.cmd_motor_trq = commanded.trq / rated_torque(common, i);

    const FollowingError error = following ? drives.following_error(common, i) : FollowingError{};
    axis.pos_err = error.pos;
    axis.vel_err = error.vel;
    axis.trq_err = error.trq;
  }
  info.prev_joints = info.joints;
  info.joints = mot_unpack(common, pos);
  info.flange =
      mot_frame_to_pose(get_base_frame(common, info.joints.base) * rob_fwd_kine(common.robot, {}, info.joints.robot));
}

void update_joint_pvt_max(const mot_common& common, bool following, mot_motion_info& info) {
  for (int i = 0; i < common.axis_count; ++i) {
    mot_joint_info& axis = info.axes[common.axis_slot[i]];
    for (const Peak& peak : kPeaks) axis.*peak.maximum = std::max(axis.*peak.maximum, std::abs(axis.*peak.value));
    axis.load_rate_max = std::max(axis.load_rate_max, axis.load_rate);

    const bool fast = std::abs(axis.joint_vel) >= kSpeedForResponseDelay * common.axis(i).vel_max;
    if (following && fast && axis.cmd_motor_vel != 0) {
      axis.resp_delay = std::max(axis.resp_delay, (axis.cmd_motor_pos - axis.fbk_motor_pos) / axis.cmd_motor_vel);
    }
  }
}

void clear_joint_pvt_max(mot_motion_info& info) {
  for (mot_joint_info& axis : info.axes) {
    for (const Peak& peak : kPeaks) axis.*peak.maximum = 0;
    axis.load_rate_max = 0;
    axis.resp_delay = 0;
  }
}

void sample_probe(const mot_common& common, const Drives& drives, mot_probe_info& probe) {
  for (int joint = 0; joint < common.robot_dof(); ++joint) {
    const MotorSample& commanded = drives.answered_set_point(joint, common.cfg.motion.servo_delay);
    if (std::abs(commanded.vel) <= kProbeStandstill) continue;

    const double measured = drives.feedback(joint).torque;
    mot_probe_group& group = group_of(commanded, probe[joint]);
    const bool first = group.count++ == 0;
    widen(commanded.acc, first, group.acc_min, group.acc_max);
    widen(commanded.trq, first, group.model_trq_min, group.model_trq_max);
    widen(measured, first, group.fbk_trq_min, group.fbk_trq_max);
    group.trq_err_sum += measured - commanded.trq;
  }
}

}  // namespace tesmar
