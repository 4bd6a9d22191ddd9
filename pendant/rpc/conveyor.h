/// Calls of the conveyor-tracking family. Conveyors count from 0. See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/conveyor.h"

inline bool rpc_cnvtrack_get_cfg(Client* client, int conveyor, rpc_cnvtrack_cfg& cfg) {
  return rpc_call(client, kRpcCnvTrackGetCfg, {conveyor}, cfg);
}
/// Applies and saves. Refused while the drives have power.
inline RpcResult rpc_cnvtrack_set_cfg(Client* client, int conveyor, const rpc_cnvtrack_cfg& cfg) {
  return rpc_verdict(client, kRpcCnvTrackSetCfg, {.index = conveyor, .value = cfg});
}

/// Ends any tracking and clears the conveyor's targets and counters.
inline RpcResult rpc_cnvtrack_reset(Client* client, int conveyor) {
  return rpc_verdict(client, kRpcCnvTrackReset, {conveyor});
}

inline bool rpc_cnvtrack_get_info(Client* client, int conveyor, rpc_cnvtrack_info& info) {
  return rpc_call(client, kRpcCnvTrackGetInfo, {conveyor}, info);
}
inline bool rpc_cnvtrack_get_targets_in_queue(Client* client, int conveyor, rpc_cnvtrack_queue& queue) {
  return rpc_call(client, kRpcCnvTrackGetQueue, {conveyor}, queue);
}

inline RpcResult rpc_cnvtrack_systart(Client* client, int conveyor) {
  RpcResult result;
  result.exchanged = rpc_fetch(client, kRpcCnvTrackStart, {conveyor}, result.value);
  return result;
}
inline RpcResult rpc_cnvtrack_syend(Client* client, int conveyor) {
  return rpc_verdict(client, kRpcCnvTrackEnd, {conveyor});
}
inline bool rpc_cnvtrack_get_sydata(Client* client, int conveyor, rpc_cnvtrack_sydata& data) {
  return rpc_call(client, kRpcCnvTrackGetSyData, {conveyor}, data);
}

inline RpcResult rpc_cnvtrack_add_vis_target(Client* client, const rpc_cnvtrack_target& target) {
  return rpc_verdict(client, kRpcCnvTrackAddVisTarget, target);
}
/// Reads the encoder and switches a user output (from 0) on: a camera's trigger.
inline bool rpc_cnvtrack_handle_io(Client* client, int conveyor, int output, rpc_cnvtrack_reading& reading) {
  return rpc_call(client, kRpcCnvTrackHandleIo, {conveyor, output}, reading);
}
