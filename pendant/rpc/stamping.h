/// Calls of the stamping family. See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/stamping.h"

/// The words that do not travel stay as the caller had them.
inline bool rpc_stamp_get_cfg(Client* client, rpc_stamp_cfg_t& cfg) {
  rpc_stamp_cfg_t reply;
  if (!rpc_call(client, kRpcStampGetCfg, {}, reply)) return false;
  reply.reserved1 = cfg.reserved1;
  reply.reserved2 = cfg.reserved2;
  reply.reserved3 = cfg.reserved3;
  cfg = reply;
  return true;
}
inline RpcResult rpc_stamp_set_cfg(Client* client, rpc_stamp_cfg_t cfg) {
  cfg.reserved1 = cfg.reserved2 = cfg.reserved3 = {};
  return rpc_verdict(client, kRpcStampSetCfg, cfg);
}
inline bool rpc_stamp_get_info(Client* client, rpc_stamp_info_t& info) {
  return rpc_call(client, kRpcStampGetInfo, {}, info);
}
