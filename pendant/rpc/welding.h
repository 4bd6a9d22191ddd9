/// Calls of the arc-welding family. Indexes count from 0; one that no weld or weave data set has is not sent.
/// See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/welding.h"

constexpr bool rpc_aw_is_data_set(int index) { return index >= 0 && index < kAwDataSets; }

inline bool rpc_aw_get_info(Client* client, rpc_aw_info_t& info) { return rpc_call(client, kRpcAwGetInfo, {}, info); }

inline bool rpc_aw_get_welddata(Client* client, int index, rpc_aw_welddata_t& data) {
  return rpc_aw_is_data_set(index) && rpc_call(client, kRpcAwGetWelddata, {index}, data);
}
inline RpcResult rpc_aw_set_welddata(Client* client, int index, const rpc_aw_welddata_t& data) {
  if (!rpc_aw_is_data_set(index)) return {};
  return rpc_verdict(client, kRpcAwSetWelddata, {.index = index, .value = data});
}

inline bool rpc_aw_get_weavedata(Client* client, int index, rpc_aw_weavedata_t& data) {
  return rpc_aw_is_data_set(index) && rpc_call(client, kRpcAwGetWeavedata, {index}, data);
}
inline RpcResult rpc_aw_set_weavedata(Client* client, int index, const rpc_aw_weavedata_t& data) {
  if (!rpc_aw_is_data_set(index)) return {};
  return rpc_verdict(client, kRpcAwSetWeavedata, {.index = index, .value = data});
}

inline bool rpc_aw_get_welderdata(Client* client, aw_welder_table table, int index, rpc_aw_welderdata_t& data) {
  return rpc_call(client, kRpcAwGetWelderdata, {table, index}, data);
}
inline RpcResult rpc_aw_set_welderdata(Client* client, aw_welder_table table, int index,
                                       const rpc_aw_welderdata_t& data) {
  return rpc_verdict(client, kRpcAwSetWelderdata, {{table, index}, data});
}
inline bool rpc_aw_get_welderdata_list(Client* client, rpc_aw_welderdata_list_t& list) {
  return rpc_call(client, kRpcAwGetWelderdataList, {}, list);
}

inline bool rpc_aw_get_system_config(Client* client, rpc_aw_system_config_t& config) {
  return rpc_call(client, kRpcAwGetSystemConfig, {}, config);
}
inline RpcResult rpc_aw_set_system_config(Client* client, const rpc_aw_system_config_t& config) {
  return rpc_verdict(client, kRpcAwSetSystemConfig, {.value = config});
}

/// This controller does not search on request: the call always fails.
inline RpcResult rpc_arcweld_search(Client* client, rpc_aw_search_request request) {
  request.flag = request.flag == 1;
  return rpc_verdict(client, kRpcArcweldSearch, request);
}
