// The motion family: the configuration and the motor zeros. The wire and the module hold the same fields in different
// orders.
#include "rpc/motion_config.h"

#include <bit>

#include "controller/devices/servo/servo.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_config.h"
#include "controller/rpc/convert.h"
#include "controller/rpc/families.h"
#include "controller/rpc/refusals.h"

namespace tesmar {
namespace {

void pair_pose(auto& wire, auto& cfg, auto copy) {
  copy(wire.x, cfg.x);
  copy(wire.y, cfg.y);
  copy(wire.z, cfg.z);
  copy(wire.rx, cfg.rx);
  copy(wire.ry, cfg.ry);
  copy(wire.rz, cfg.rz);
}

/// What robot joints, external axes and base axes have in common.
void pair_axis(auto& wire, auto& cfg, auto copy) {
  copy(wire.gear_ratio, cfg.gear_ratio);
  copy(wire.pos_min, cfg.pos_min);
  copy(wire.pos_max, cfg.pos_max);
  copy(wire.vel_max, cfg.vel_max);
  copy(wire.acc_time, cfg.acc_time);
  copy(wire.home, cfg.home);
  copy(wire.m_vel_max, cfg.m_vel_max);
  copy(wire.enc_res, cfg.enc_res);
  copy(wire.inverse, cfg.inverse);
  copy(wire.node_id, cfg.node_id);
}

void pair_joint(auto& wire, auto& cfg, auto copy) {
  pair_axis(wire, cfg, copy);
  copy(wire.type, cfg.type);
}

void pair_base_axis(auto& wire, auto& cfg, auto copy) {
  pair_axis(wire, cfg.joint, copy);
  copy(wire.enable, cfg.enable);
}

void pair_dynamics(auto& wire, auto& cfg, auto copy) {
  copy(wire.mass, cfg.mass);
  copy(wire.mc_x, cfg.mc_x);
  copy(wire.mc_y, cfg.mc_y);
  copy(wire.mc_z, cfg.mc_z);
  copy(wire.icx, cfg.icx);
  copy(wire.icy, cfg.icy);
  copy(wire.icz, cfg.icz);
  copy(wire.unsaved, cfg.reserved);
  copy(wire.jm, cfg.jm);
  copy(wire.jm_comp, cfg.jm_comp);
  copy(wire.rate_trq, cfg.rate_trq);
  copy(wire.rate_vel, cfg.rate_vel);
  copy(wire.hs_trq, cfg.hs_trq);
  copy(wire.hs_vel, cfg.hs_vel);
  copy(wire.trq_ratio, cfg.trq_ratio);
}

void pair_drag_go(auto& wire, auto& cfg, auto copy) {
  copy(wire.fric_ratio, cfg.fric_ratio);
  copy(wire.vel_ratio, cfg.vel_ratio);
}

void pair_col_sup(auto& wire, auto& cfg, auto copy) {
  copy(wire.trigger_ratio, cfg.trigger_ratio);
  copy(wire.trq_err_ratio, cfg.trq_err_ratio);
  copy(wire.vel_err_ratio, cfg.vel_err_ratio);
  copy(wire.trq_limit, cfg.trq_limit);
  copy(wire.load_ratio_limit, cfg.load_ratio_limit);
}

void pair_spring(auto& wire, auto& cfg, auto copy) {
  copy(wire.active, cfg.active);
  copy(wire.fix_x, cfg.fix_x);
  copy(wire.fix_z, cfg.fix_z);
  copy(wire.move_x, cfg.move_x);
  copy(wire.move_z, cfg.move_z);
  copy(wire.spr_k, cfg.spr_k);
  copy(wire.spr_init_f, cfg.spr_init_f);
  copy(wire.unsaved, cfg.reserved);
}

void pair_robot(auto& wire, auto& cfg, auto copy) {
  pair_each(wire.joint, cfg.joints, [&](auto& w, auto& c) { pair_joint(w, c, copy); });
  pair_each(wire.dynamics, cfg.dynamics, [&](auto& w, auto& c) { pair_dynamics(w, c, copy); });
  pair_each(wire.drag_go, cfg.drag_go, [&](auto& w, auto& c) { pair_drag_go(w, c, copy); });
  pair_each(wire.col_sup, cfg.col_sup, [&](auto& w, auto& c) { pair_col_sup(w, c, copy); });
  copy(wire.length, cfg.length);
  copy(wire.vmax, cfg.vmax);
  copy(wire.couple32, cfg.couple32);
  copy(wire.couple34, cfg.couple34);
  copy(wire.couple54, cfg.couple54);
  copy(wire.couple64, cfg.couple64);
  copy(wire.couple65, cfg.couple65);
  pair_pose(wire.base, cfg.base, copy);
  copy(wire.dof, cfg.dof);
  copy(wire.type, cfg.type);
  copy(wire.name, cfg.name);
  pair_spring(wire.spring_J2, cfg.spring_J2, copy);
  pair_spring(wire.spring_J3, cfg.spring_J3, copy);
}

void pair_ext(auto& wire, auto& cfg, auto copy) {
  pair_each(wire.joint, cfg.joints, [&](auto& w, auto& c) { pair_joint(w, c, copy); });
  pair_each(wire.coord, cfg.coord, [&](auto& w, auto& c) { pair_pose(w, c, copy); });
  copy(wire.dof, cfg.dof);
  copy(wire.mount_on_robot, cfg.mount_on_robot);
  copy(wire.sync_with_rob_joint, cfg.sync);
}

void pair_motion(auto& wire, auto& cfg, auto copy) {
  copy(wire.on_delay, cfg.on_delay);
  copy(wire.off_delay, cfg.off_delay);
  copy(wire.jog_acc_time_max, cfg.jog_acc_time_max);
  copy(wire.move_dec_time_ratio, cfg.move_dec_time_ratio);
  copy(wire.servo_delay, cfg.servo_delay);
  copy(wire.err_pos, cfg.err_pos);
  copy(wire.err_vel, cfg.err_vel);
  copy(wire.err_trq, cfg.err_trq);
  copy(wire.cart_vel_rot, cfg.cart_vel_rot);
  copy(wire.cart_vel_linear, cfg.cart_vel_linear);
  copy(wire.joint_vel_rot, cfg.joint_vel_rot);
  copy(wire.joint_vel_linear, cfg.joint_vel_linear);
  copy(wire.com_max_error, cfg.com_max_error);
  copy(wire.com_joint_vel_ratio, cfg.com_joint_vel_ratio);
  copy(wire.vel_ratio_with_jerk, cfg.vel_ratio_with_jerk);
  copy(wire.filter_level, cfg.filter_level);
  copy(wire.ext_rdy_di, cfg.ext_rdy_di);
  copy(wire.enable_motion_error, cfg.enable_motion_error);
  copy(wire.fake_di_mode, cfg.fake_di_mode);
  copy(wire.auto_adjust_rot_angle, cfg.auto_adjust_rot_angle);
  copy(wire.fake_di_enable, cfg.fake_di_enable);
  copy(wire.ref_vel, cfg.ref_vel);
  copy(wire.ref_trq, cfg.ref_trq);
  copy(wire.check_dyn, cfg.check_dyn);
  copy(wire.col_sup_jog, cfg.col_sup_jog);
  copy(wire.col_sup_path, cfg.col_sup_path);
  copy(wire.enable_prog_run_di, cfg.enable_prog_run_di);
}

void pair_zone_signals(auto& wire, auto& cfg, auto copy) {
  copy(wire.forbid_di, cfg.forbid_di);
  copy(wire.sync_do, cfg.sync_do);
  copy(wire.enable, cfg.enable);
}

void pair_joint_zone(auto& wire, auto& cfg, auto copy) {
  copy(wire.max, cfg.max);
  copy(wire.min, cfg.min);
  pair_zone_signals(wire, cfg, copy);
}

void pair_cart_zone(auto& wire, auto& cfg, auto copy) {
  copy(wire.max_x, cfg.max_x);
  copy(wire.max_y, cfg.max_y);
  copy(wire.max_z, cfg.max_z);
  copy(wire.min_x, cfg.min_x);
  copy(wire.min_y, cfg.min_y);
  copy(wire.min_z, cfg.min_z);
  pair_zone_signals(wire, cfg, copy);
}

void pair_cfg(auto& wire, auto& cfg, auto copy) {
  pair_robot(wire.robot, cfg.robot, copy);
  pair_ext(wire.ext, cfg.ext, copy);
  pair_each(wire.base, cfg.base, [&](auto& w, auto& c) { pair_base_axis(w, c, copy); });
  pair_motion(wire.motion, cfg.motion, copy);
  pair_each(wire.zone.joint_zone, cfg.zones.joint, [&](auto& w, auto& c) { pair_joint_zone(w, c, copy); });
  pair_each(wire.zone.cart_zone, cfg.zones.cart, [&](auto& w, auto& c) { pair_cart_zone(w, c, copy); });
  copy(wire.zone.signal_mode, cfg.zones.signal_mode);
}

bool report(bool saved, MainMessage success, MainMessage failure) {
  saved ? kMainMessages.info(success) : kMainMessages.error(failure);
  return saved;
}

rpc_mot_cfg mot_get_cfg_Handler() {
  const mot_cfg cfg = mot_get_cfg();
  rpc_mot_cfg reply;
  pair_cfg(reply, cfg, ToWire{});
  return reply;
}

bool mot_set_cfg_Handler(const rpc_mot_cfg& request) {
  if (refuse_while_motion_enabled()) return false;
  mot_cfg cfg;
  const FromWire from_wire;
  pair_cfg(request, cfg, from_wire);
  if (!from_wire.whole(mot_cfg_path())) return false;
  return report(mot_keep_cfg(cfg), MainMessage::MotionConfigSaved, MainMessage::MotionConfigNotSaved);
}

rpc_mot_motor_zero mot_get_motor_zero_Handler() { return std::bit_cast<rpc_mot_motor_zero>(mot_get_motor_zero()); }

bool mot_set_motor_zero_Handler(const rpc_mot_motor_zero& request) {
  if (refuse_while_motion_enabled()) return false;
  const auto zero = std::bit_cast<mot_motor_zero>(request);
  return report(mot_keep_motor_zero(zero), MainMessage::MotorZeroSaved, MainMessage::MotorZeroNotSaved);
}

bool is_selected(const rpc_mot_axis_flags& flags, int slot) {
  if (slot < kFirstExtSlot) return flags.rob[slot];
  return slot < kFirstBaseSlot ? flags.ext[slot - kFirstExtSlot] : flags.base[slot - kFirstBaseSlot];
}

RpcStatus MotClearMultyCyc_Handler(const rpc_mot_axis_flags& flags) {
  if (refuse_while_motion_enabled()) return {false};
  const mot_common common = mot_get_common();
  for (int axis = 0; axis < common.axis_count; ++axis) {
    if (is_selected(flags, common.axis_slot[axis])) srv_clear_multi_cycle_value(axis);
  }
  return {true};
}

}  // namespace

void rpc_mot_config_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcMotGetCfg, mot_get_cfg_Handler);
  server.RegFunc(kRpcMotSetCfg, mot_set_cfg_Handler);
  server.RegFunc(kRpcMotGetMotorZero, mot_get_motor_zero_Handler);
  server.RegFunc(kRpcMotSetMotorZero, mot_set_motor_zero_Handler);
  server.RegFunc(kRpcMotClearEncMultiCycle, MotClearMultyCyc_Handler);
}

}  // namespace tesmar
