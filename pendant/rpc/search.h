/// Calls of the sensor-search family. Searches count from 0 to 63, data sets from 0 to 15; the controller answers an
/// index out of range with zeros or a result of 0. See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/search.h"

inline bool rpc_sensor_search_get_cfg(Client* client, int search, rpc_sensor_search_cfg& cfg) {
  return rpc_call(client, kRpcSensorSearchGetCfg, {search}, cfg);
}
inline RpcResult rpc_sensor_search_set_cfg(Client* client, int search, const rpc_sensor_search_cfg& cfg) {
  return rpc_verdict(client, kRpcSensorSearchSetCfg, {.index = search, .value = cfg});
}

/// The search pages read all 16 sets at once.
inline bool rpc_sensor_search_get_data(Client* client, int search, int set, rpc_sensor_search_data_t& data) {
  return rpc_call(client, kRpcSensorSearchGetData, {search, set}, data);
}
inline RpcResult rpc_sensor_search_set_data(Client* client, int search, int set, const rpc_sensor_search_data_t& data) {
  return rpc_verdict(client, kRpcSensorSearchSetData, {{search, set}, data});
}
inline bool rpc_sensor_search_get_all_data(Client* client, int search, rpc_sensor_search_all_data& data) {
  return rpc_call(client, kRpcSensorSearchGetAllData, {search}, data);
}
inline RpcResult rpc_sensor_search_reset_all_data(Client* client, int search) {
  return rpc_verdict(client, kRpcSensorSearchResetAllData, {search});
}
