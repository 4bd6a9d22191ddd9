/// Calls of remote operation. Jobs count from 0. See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/remote.h"

inline bool rpc_remote_get_cfg(Client* client, rpc_remote_cfg& cfg) {
  return rpc_call(client, kRpcRemoteGetCfg, {}, cfg);
}
/// Saves the configuration and makes it live. Refused while the drives have power.
inline RpcResult rpc_remote_set_cfg(Client* client, const rpc_remote_cfg& cfg) {
  return rpc_verdict(client, kRpcRemoteSetCfg, cfg);
}

inline bool rpc_remote_get_info(Client* client, rpc_remote_info& info) {
  return rpc_call(client, kRpcRemoteGetInfo, {}, info);
}

inline bool rpc_remote_reset_task_exe_count(Client* client) { return rpc_call(client, kRpcRemoteResetExeCount); }
inline bool rpc_remote_set_task_exe_count(Client* client, int task, int count) {
  return rpc_call(client, kRpcRemoteSetExeCount, {task, count});
}
