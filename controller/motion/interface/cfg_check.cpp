#include "controller/motion/interface/cfg_check.h"

#include <algorithm>
#include <initializer_list>

#include "controller/devices/io/io.h"
#include "controller/motion/interface/cfg_files.h"
#include "controller/motion/mot_common.h"
#include "controller/motion/mot_messages.h"

namespace tesmar {
namespace {

struct Rule {
  const char* field;
  bool kept;
};

/// Logs `complaint` with the `place`, if any, and the field of the first rule that is broken.
bool check(std::initializer_list<Rule> rules, MotMsg complaint, auto... place) {
  const auto broken = std::ranges::find(rules, false, &Rule::kept);
  if (broken != rules.end()) mot_log(complaint, place..., broken->field);
  return broken == rules.end();
}

template <typename T>
bool within(T value, T lowest, T highest) {
  return value >= lowest && value <= highest;
}

bool check_structure(const mot_cfg& cfg) {
  const int joints = rob_joint_count(static_cast<rob_mech_type>(cfg.robot.type));
  return check({{"type", joints > 0},
                {"dof", cfg.robot.dof == joints},
                {"vmax", cfg.robot.vmax >= 0},
                {"ext_joint dof", within(cfg.ext.dof, 0, kMaxExtAxes)},
                {"mount_on_robot", within(cfg.ext.mount_on_robot, 0, kMaxExtAxes)},
                {"sync_with_rob_joint",
                 std::ranges::all_of(cfg.ext.sync, [](int joint) { return within(joint, 0, kMaxRobotJoints); })}},
               MotMsg::CfgInvalid);
}

bool shares_drive_with_earlier_axis(const mot_cfg& cfg, int slot) {
  const int node = mot_slot_cfg(cfg, slot).node_id;
  for (int other = 0; other < slot && node != 0; ++other) {
    if (mot_has_slot(cfg, other) && mot_slot_cfg(cfg, other).node_id == node) return true;
  }
  return false;
}

/// A group of axis slots and the messages that name its axes.
struct Group {
  int first_slot;
  MotMsg bad_speed;
  MotMsg bad_field;
};

Group group_of(int slot) {
  if (slot < kFirstExtSlot) return {0, MotMsg::CfgRobotSpeed, MotMsg::CfgInvalidRobotJoint};
  if (slot < kFirstBaseSlot) return {kFirstExtSlot, MotMsg::CfgExtSpeed, MotMsg::CfgInvalidExtJoint};
  return {kFirstBaseSlot, MotMsg::CfgBaseSpeed, MotMsg::CfgInvalidBaseJoint};
}

bool check_axis(const mot_cfg& cfg, int slot) {
  const mot_cfg_joint& axis = mot_slot_cfg(cfg, slot);
  const Group group = group_of(slot);
  const int number = slot - group.first_slot + 1;
  return check({{"vel_max", axis.vel_max > 0}, {"m_vel_max", axis.m_vel_max > 0}}, group.bad_speed, number) &&
         check({{"gear_ratio", axis.gear_ratio > 0},
                {"enc_res", within(axis.enc_res, 1, kMostEncoderBits)},
                {"node_id", within(axis.node_id, 0, kHighestNode) && !shares_drive_with_earlier_axis(cfg, slot)},
                {"pos_min", axis.pos_min < axis.pos_max},
                {"acc_time", within(axis.acc_time, kShortestAccTime, kLongestAccTime)}},
               group.bad_field, number);
}

bool check_dynamics(const mot_cfg& cfg, int joint) {
  const mot_cfg_dynamics& link = cfg.robot.dynamics[joint];
  return check({{"mass", link.mass >= 0},
                {"icx", link.icx >= 0},
                {"icy", link.icy >= 0},
                {"icz", link.icz >= 0},
                {"jm", link.jm >= 0},
                {"rate_trq", link.rate_trq > 0},
                {"hs_trq", link.hs_trq >= 0},
                {"trq_ratio", link.trq_ratio > 0 || !cfg.motion.check_dyn},
                {"fric_ratio", cfg.robot.drag_go[joint].fric_ratio >= 0}},
               MotMsg::CfgInvalidRobotJoint, joint + 1);
}

bool check_settings(const mot_cfg_motion& motion) {
  return check({{"cart_vel_rot", motion.cart_vel_rot > 0}}, MotMsg::CfgCartVelRot) &&
         check({{"cart_vel_linear", motion.cart_vel_linear > 0}}, MotMsg::CfgCartVelLinear) &&
         check({{"joint_vel_rot", motion.joint_vel_rot > 0}}, MotMsg::CfgJointVelRot) &&
         check({{"joint_vel_linear", motion.joint_vel_linear > 0}}, MotMsg::CfgJointVelLinear) &&
         check({{"on_delay", motion.on_delay >= 0},
                {"off_delay", motion.off_delay >= 0},
                {"servo_delay", within(motion.servo_delay, 0.0, kLongestServoDelay)},
                {"vel_ratio_with_jerk", motion.vel_ratio_with_jerk > 0},
                {"ext_rdy_di", motion.ext_rdy_di <= kIoDigitalCount},
                {"enable_prog_run_di", motion.enable_prog_run_di <= kIoDigitalCount}},
               MotMsg::CfgInvalid);
}

}  // namespace

bool check_cfg(const mot_cfg& cfg) {
  if (const std::optional<std::string> key = find_non_finite_key(cfg)) {
    mot_log(MotMsg::CfgInvalid, *key);
    return false;
  }
  if (!check_structure(cfg)) return false;
  for (int slot = 0; slot < kMaxAxes; ++slot) {
    if (!mot_has_slot(cfg, slot)) continue;
    if (!check_axis(cfg, slot) || (slot < kFirstExtSlot && !check_dynamics(cfg, slot))) return false;
  }
  return check_settings(cfg.motion);
}

}  // namespace tesmar
