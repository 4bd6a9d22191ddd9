/// Calls of the register map and its servers. See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/fieldbus.h"

inline bool rpc_register_get_cfg(Client* client, rpc_register_cfg_t& cfg) {
  return rpc_call(client, kRpcRegisterGetCfg, {}, cfg);
}
/// Saves the configuration and makes it live. Refused while the drives have power.
inline RpcResult rpc_register_set_cfg(Client* client, const rpc_register_cfg_t& cfg) {
  return rpc_verdict(client, kRpcRegisterSetCfg, cfg);
}
inline RpcResult rpc_register_comm_restart(Client* client, int which) {
  return rpc_verdict(client, kRpcRegisterCommRestart, {which});
}

// After a failed exchange these three show a server without clients.

inline bool rpc_modbus_get_info(Client* client, rpc_modbus_info& info) {
  info.count = 0;
  return rpc_call(client, kRpcModbusGetInfo, {}, info);
}
inline bool rpc_s7_get_info(Client* client, rpc_s7_info_t& info) {
  info = {};
  return rpc_call(client, kRpcS7GetInfo, {}, info);
}
inline bool rpc_eip_get_info(Client* client, rpc_eip_info_t& info) {
  info = {};
  return rpc_call(client, kRpcEipGetInfo, {}, info);
}
