/// Calls that read the motion status and switch its states and modes. See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/motion_status.h"

inline bool rpc_mot_get_info(Client* client, rpc_mot_motion_info& info) {
  return rpc_call(client, kRpcMotGetInfo, {}, info);
}

/// With `wait` the controller answers only when the robot is ready or cannot become so.
inline RpcResult rpc_mot_get_ready(Client* client, bool wait) {
  return rpc_verdict(client, kRpcMotGetReady, {.value = wait});
}
/// With `wait` the controller answers only when the robot stands.
inline bool rpc_mot_stop(Client* client, bool wait) { return rpc_call(client, kRpcMotStop, {.value = wait}); }
inline RpcResult rpc_mot_auto_enable(Client* client) { return rpc_verdict(client, kRpcMotAutoEnable); }
inline bool rpc_mot_auto_disable(Client* client) { return rpc_call(client, kRpcMotAutoDisable); }
inline RpcResult rpc_mot_servo_recover(Client* client) { return rpc_verdict(client, kRpcMotServoRecover); }
inline RpcResult rpc_mot_error_recover(Client* client) { return rpc_verdict(client, kRpcMotErrorRecover); }

inline RpcResult rpc_mot_set_drag_go(Client* client, int mode) {
  return rpc_verdict(client, kRpcMotSetDragGo, {.value = mode});
}
inline RpcResult rpc_mot_set_joint_limit(Client* client, bool on) {
  return rpc_verdict(client, kRpcMotSetJointLimit, {.value = on});
}
/// The controller limits `scale` to 0.01..1.
inline bool rpc_mot_set_vel_scale(Client* client, double scale) {
  return rpc_call(client, kRpcMotSetVelScale, {.scale = scale});
}
inline RpcResult rpc_mot_set_load(Client* client, const rpc_mot_load& load) {
  return rpc_verdict(client, kRpcMotSetLoad, {load});
}
/// The controller ignores its collision input for this long.
inline bool rpc_mot_set_ignore_collision_di(Client* client, double seconds) {
  return rpc_call(client, kRpcMotSetIgnoreCollisionDi, seconds);
}
inline bool rpc_mot_set_col_sup_data(Client* client, int on, int level) {
  return rpc_call(client, kRpcMotSetColSupData, {on, level});
}

inline RpcResult rpc_mot_read_servo(Client* client, int axis, rpc_mot_servo_values& values) {
  return rpc_verdict(client, kRpcMotReadServo, {axis}, values);
}
/// The text is empty when the controller knows none.
inline bool rpc_mot_get_servo_error_info(Client* client, rpc_mot_srv_type_enum type, std::uint32_t code,
                                         rpc_mot_servo_error_text& text) {
  return rpc_call(client, kRpcMotGetServoErrorInfo, {type, code}, text);
}
