/// Calls for the motion configuration and the motor zeros. The controller refuses every write while the servos are on.
/// See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/motion_config.h"

inline bool rpc_mot_get_cfg(Client* client, rpc_mot_cfg& cfg) { return rpc_call(client, kRpcMotGetCfg, {}, cfg); }
inline RpcResult rpc_mot_set_cfg(Client* client, const rpc_mot_cfg& cfg) {
  return rpc_verdict(client, kRpcMotSetCfg, cfg);
}
inline bool rpc_mot_get_motor_zero(Client* client, rpc_mot_motor_zero& zero) {
  return rpc_call(client, kRpcMotGetMotorZero, {}, zero);
}
inline RpcResult rpc_mot_set_motor_zero(Client* client, const rpc_mot_motor_zero& zero) {
  return rpc_verdict(client, kRpcMotSetMotorZero, zero);
}
/// Clears the multi-turn counters of the selected encoders.
inline bool rpc_mot_clear_enc_multi_cycle(Client* client, const rpc_mot_axis_flags& axes) {
  return rpc_call(client, kRpcMotClearEncMultiCycle, axes);
}
