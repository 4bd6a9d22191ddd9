// The motion family: the status, and the commands that switch states and modes.
#include "rpc/motion_status.h"

#include "controller/devices/servo/servo.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_moves.h"
#include "controller/rpc/convert.h"
#include "controller/rpc/families.h"
#include "controller/rpc/motion_common.h"

namespace tesmar {
namespace {

constexpr float narrow(double value) { return static_cast<float>(value); }

rpc_mot_axis_info axis_to_wire(const mot_joint_info& axis, bool is_linear) {
  return {
      .srv_enabled = axis.srv_enabled,
      .srv_online = axis.srv_online,
      .srv_operational = axis.srv_operational,
      .enc_value = axis.enc_value,
      .srv_type = static_cast<rpc_mot_srv_type_enum>(axis.srv_type),
      .err_code = static_cast<std::uint32_t>(axis.err_code),
      .op_mode = static_cast<std::uint32_t>(axis.op_mode),
      .enc_lap = axis.enc_lap,
      .enc_turns = axis.enc_turns,
      .is_linear = is_linear,
      .joint_pos = axis.joint_pos,
      .joint_vel = narrow(axis.joint_vel),
      .joint_vel_max = narrow(axis.joint_vel_max),
      .cmd_motor_pos = axis.cmd_motor_pos,
      .cmd_motor_vel = narrow(axis.cmd_motor_vel),
      .cmd_motor_trq = narrow(axis.cmd_motor_trq),
      .cmd_motor_vel_max = narrow(axis.cmd_motor_vel_max),
      .cmd_motor_trq_max = narrow(axis.cmd_motor_trq_max),
      .fbk_motor_pos = axis.fbk_motor_pos,
      .fbk_motor_vel = narrow(axis.fbk_motor_vel),
      .fbk_motor_trq = narrow(axis.fbk_motor_trq),
      .fbk_motor_vel_max = narrow(axis.fbk_motor_vel_max),
      .fbk_motor_trq_max = narrow(axis.fbk_motor_trq_max),
      .resp_delay = narrow(axis.resp_delay),
      .pos_err = narrow(axis.pos_err),
      .vel_err = narrow(axis.vel_err),
      .trq_err = narrow(axis.trq_err),
      .load_rate = static_cast<std::uint16_t>(axis.load_rate),
      .load_rate_max = static_cast<std::uint16_t>(axis.load_rate_max),
      .pos_err_max = narrow(axis.pos_err_max),
      .vel_err_max = narrow(axis.vel_err_max),
      .trq_err_max = narrow(axis.trq_err_max),
  };
}

rpc_mot_motion_info MotionGetInfo_Handler() {
  const mot_common common = mot_get_common();
  const mot_motion_info status = mot_get_motion_info();
  rpc_mot_motion_info reply{
      .robot_type = common.cfg.robot.type,
      .mode = static_cast<rpc_mot_mode_enum>(status.mode),
      .emergency_stop = status.emergency_stop,
      .auto_stop = status.auto_stop,
      .busy = status.busy,
      .state = static_cast<rpc_mot_state_enum>(status.state),
      .error_code = static_cast<std::int32_t>(status.error_code),
      .error_sequence = status.error_seq,
      .joint_limit = status.joint_limit_on,
      .drag_go = status.drag_go,
      .rob_axis_num = common.robot_dof(),
      .ext_axis_num = common.ext_dof(),
      .base_enable = {common.base_enabled(0), common.base_enabled(1), common.base_enabled(2)},
      .ecat_ready = status.ecat_ready,
      .egm_active = mot_is_egm_mode(),
      .vel_scale = status.vel_scale,
      .flange = to_wire(status.flange),
      .forbidding_zone = static_cast<std::uint8_t>(status.forbidding_zone),
  };
  for (int slot = 0; slot < kMaxAxes; ++slot) {
    const bool is_base = slot >= kFirstBaseSlot;
    if (!is_base && !mot_has_slot(common.cfg, slot)) continue;
    reply.axis_info[slot] = axis_to_wire(status.axes[slot], is_base || mot_slot_cfg(common.cfg, slot).type != 0);
  }
  copy_field(reply.in_zone, status.in_zone);
  copy_field(reply.no_entry, status.no_entry);
  return reply;
}

mot_wait wait_flag(const rpc_mot_switch_request& request) { return request.value == 1 ? mot_wait::Yes : mot_wait::No; }

rpc_checked<rpc_mot_servo_values> mot_read_servo_Handler(const rpc_word& axis) {
  const auto feedback = srv_read(axis.value);
  if (!feedback) return {};
  return {true, {feedback->position, feedback->velocity, feedback->torque}};
}

rpc_mot_servo_error_text mot_get_servo_error_info_Handler(const rpc_mot_servo_error_request& request) {
  return srv_get_error_msg(static_cast<ServoType>(request.srv_type), request.code).value_or("");
}

}  // namespace

void rpc_mot_status_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcMotGetInfo, MotionGetInfo_Handler);

  server.RegFunc(kRpcMotGetReady, [](const auto& request) { return mot_get_ready(wait_flag(request)); });
  server.RegFunc(kRpcMotStop, [](const auto& request) { mot_stop(wait_flag(request)); });
  server.RegFunc(kRpcMotAutoEnable, mot_auto_enable);
  server.RegFunc(kRpcMotAutoDisable, mot_auto_disable);
  server.RegFunc(kRpcMotServoRecover, mot_servo_recover);
  server.RegFunc(kRpcMotErrorRecover, mot_motion_recover);

  server.RegFunc(kRpcMotSetDragGo, [](const auto& request) { return mot_set_drag_go(request.value != 0); });
  server.RegFunc(kRpcMotSetJointLimit, [](const auto& request) { return mot_set_joint_limit(request.value != 0); });
  server.RegFunc(kRpcMotSetVelScale, [](const auto& request) { mot_set_vel_scale(request.scale); });
  server.RegFunc(kRpcMotSetLoad, [](const auto& request) { return mot_set_load(from_wire(request.load)); });
  server.RegFunc(kRpcMotSetIgnoreCollisionDi, mot_set_ignore_collision_di);
  server.RegFunc(kRpcMotSetColSupData,
                 [](const auto& request) { mot_set_col_sup_data(request.on != 0, request.level); });

  server.RegFunc(kRpcMotReadServo, mot_read_servo_Handler);
  server.RegFunc(kRpcMotGetServoErrorInfo, mot_get_servo_error_info_Handler);
}

}  // namespace tesmar
