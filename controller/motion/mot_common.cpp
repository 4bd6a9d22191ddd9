#include "controller/motion/mot_common.h"

#include <algorithm>
#include <cmath>

#include "controller/kinematics/dynamics.h"
#include "controller/kinematics/transmission.h"

namespace tesmar {
namespace {

// An axis reaches its top speed in `acc_time` along an S-curve of three equal parts.
constexpr double kPeakAcceleration = 1.5;
constexpr double kRampsPerAccTime = 3;

/// The look-ahead is twice the slowest axis's `acc_time`, so that the profile can always see the end
/// of a stop from full speed, but never so short that a hiccup of the planner slows the robot.
constexpr double kShortestStopTime = 0.25;

rob_joint describe_axis(const mot_cfg_joint& cfg, bool linear) {
  rob_joint joint{.type = linear ? rob_joint_type::Linear : rob_joint_type::Rotary};
  joint.node_id = cfg.node_id;
  joint.gear_ratio = cfg.gear_ratio;
  joint.pos_min = cfg.pos_min;
  joint.pos_max = cfg.pos_max;
  if (cfg.gear_ratio <= 0 || cfg.acc_time <= 0) return joint;  // A slot that is not in use.

  joint.vel_max = std::min(cfg.vel_max, cfg.m_vel_max / cfg.gear_ratio);
  joint.m_vel_max = joint.vel_max * cfg.gear_ratio;
  joint.acc_max = kPeakAcceleration * joint.vel_max / cfg.acc_time;
  joint.jerk_max = kRampsPerAccTime * joint.acc_max / cfg.acc_time;
  return joint;
}

void describe_motor(const mot_cfg_dynamics& cfg, rob_joint& joint) {
  joint.rate_trq = cfg.rate_trq;
  joint.rate_vel = cfg.rate_vel;
  joint.hs_trq = cfg.hs_trq;
  joint.hs_vel = cfg.hs_vel;
  joint.trq_slope = cfg.rate_vel < cfg.hs_vel ? (cfg.rate_trq - cfg.hs_trq) / (cfg.rate_vel - cfg.hs_vel) : 0;
  joint.trq_ratio = cfg.trq_ratio;
  joint.jm = cfg.jm;
  joint.jm_comp = cfg.jm_comp;
}

rob_model describe_robot(const mot_cfg_robot& cfg, const std::array<rob_joint, kMaxAxes>& joints) {
  const mot_cfg_spring& spring = cfg.spring_J2;
  rob_model model{
      .type = static_cast<rob_mech_type>(cfg.type),
      .dof = cfg.dof,
      .lengths = cfg.length,
      .couplings = {cfg.couple32, cfg.couple34, cfg.couple54, cfg.couple64, cfg.couple65},
      .spring = {spring.active, spring.fix_x, spring.fix_z, spring.move_x, spring.move_z, spring.spr_k,
                 spring.spr_init_f},
      .base = mot_pose_to_frame(cfg.base),
  };
  for (int i = 0; i < cfg.dof; ++i) {
    const mot_cfg_dynamics& link = cfg.dynamics[i];
    model.joints[i] = joints[i];
    model.links[i] = {
        link.mass, {link.mc_x, link.mc_y, link.mc_z}, MATH64_InertiaInit(link.icx, link.icy, link.icz, 0, 0, 0)};
  }
  return model;
}

/// Replaces the robot's part of packed values by what `convert` makes of it.
AxisValues with_robot_converted(const mot_common& common, AxisValues values,
                                MATH64_Col (*convert)(const rob_model&, const MATH64_Col&)) {
  std::ranges::copy(convert(common.robot, make_col(values, common.robot_dof())), values.begin());
  return values;
}

}  // namespace

bool mot_has_slot(const mot_cfg& cfg, int slot) {
  if (slot < kFirstExtSlot) return slot >= 0 && slot < cfg.robot.dof;
  if (slot < kFirstBaseSlot) return slot - kFirstExtSlot < cfg.ext.dof;
  return slot < kMaxAxes && cfg.base[slot - kFirstBaseSlot].enable;
}

const mot_cfg_joint& mot_slot_cfg(const mot_cfg& cfg, int slot) {
  if (slot < kFirstExtSlot) return cfg.robot.joints[slot];
  if (slot < kFirstBaseSlot) return cfg.ext.joints[slot - kFirstExtSlot];
  return cfg.base[slot - kFirstBaseSlot].joint;
}

void mot_common_setup(const mot_cfg& cfg, mot_common& common) {
  common.gravity = kGravity;
  common.cfg = cfg;

  common.axis_count = 0;
  double stop_time = kShortestStopTime;
  for (int slot = 0; slot < kMaxAxes; ++slot) {
    const mot_cfg_joint& axis = mot_slot_cfg(cfg, slot);
    common.joints[slot] = describe_axis(axis, slot >= kFirstBaseSlot || axis.type != 0);
    if (slot < kFirstExtSlot) describe_motor(cfg.robot.dynamics[slot], common.joints[slot]);
    if (!mot_has_slot(cfg, slot)) continue;
    common.axis_slot[common.axis_count++] = slot;
    stop_time = std::max(stop_time, axis.acc_time);
  }
  common.lookahead_time = 2 * stop_time;
  common.robot = describe_robot(cfg.robot, common.joints);

  std::ranges::transform(cfg.ext.coord, common.ext_frames.begin(), mot_pose_to_frame);
  for (std::size_t pair = 0; pair < common.ext_pairs.size(); ++pair) {
    const MATH64_Frame3& first = common.ext_frames[2 * pair];
    common.ext_pairs[pair] = {first, MATH64_Frame3Inverse(first) * common.ext_frames[2 * pair + 1]};
  }
}

MATH64_Frame3 mot_pose_to_frame(const mot_pose& pose) {
  return MATH64_Frame3Init4(pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz);
}

mot_pose mot_frame_to_pose(const MATH64_Frame3& frame) {
  const auto [roll, pitch, yaw] = MATH64_Rotation3GetRPY(frame.rot);
  return {frame.pos.x, frame.pos.y, frame.pos.z, roll, pitch, yaw};
}

AxisValues mot_pack(const mot_common& common, const mot_joints& joints) {
  AxisValues packed{};
  for (int i = 0; i < common.axis_count; ++i) packed[i] = joints.at_slot(common.axis_slot[i]);
  return packed;
}

mot_joints mot_unpack(const mot_common& common, const AxisValues& packed) {
  mot_joints joints{MATH64_ColInit1(common.robot_dof()), MATH64_ColInit1(common.ext_dof()), MATH64_ColInit1(kBaseAxes)};
  for (int i = 0; i < common.axis_count; ++i) joints.at_slot(common.axis_slot[i]) = packed[i];
  return joints;
}

AxisValues mot_to_slots(const mot_common& common, const mot_joints& joints) {
  AxisValues by_slot{};
  for (int i = 0; i < common.axis_count; ++i) by_slot[common.axis_slot[i]] = joints.at_slot(common.axis_slot[i]);
  return by_slot;
}

mot_joints mot_from_slots(const mot_common& common, const AxisValues& by_slot) {
  AxisValues packed{};
  for (int i = 0; i < common.axis_count; ++i) packed[i] = by_slot[common.axis_slot[i]];
  return mot_unpack(common, packed);
}

AxisValues mot_motor_rates(const mot_common& common, const AxisValues& axis_rates) {
  AxisValues motors = with_robot_converted(common, axis_rates, rob_motor_by_joint);
  for (int i = common.robot_dof(); i < common.axis_count; ++i) motors[i] *= common.axis(i).gear_ratio;
  return motors;
}

AxisValues mot_axis_rates(const mot_common& common, const AxisValues& motor_rates) {
  AxisValues axes = with_robot_converted(common, motor_rates, rob_joint_by_motor);
  for (int i = common.robot_dof(); i < common.axis_count; ++i) axes[i] /= common.axis(i).gear_ratio;
  return axes;
}

AxisValues mot_motor_positions(const mot_common& common, const AxisValues& axis_positions) {
  AxisValues motors = mot_motor_rates(common, axis_positions);
  for (int i = 0; i < common.axis_count; ++i) motors[i] += common.motor_zero[common.axis_slot[i]];
  return motors;
}

AxisValues mot_axis_positions(const mot_common& common, const AxisValues& motor_positions) {
  AxisValues from_zero = motor_positions;
  for (int i = 0; i < common.axis_count; ++i) from_zero[i] -= common.motor_zero[common.axis_slot[i]];
  return mot_axis_rates(common, from_zero);
}

}  // namespace tesmar
