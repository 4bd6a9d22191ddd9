/// Calls of the seam-tracking family. Sensors count from 0 to 7, track and search data from 0 to 31; the controller
/// gives the error response for any other index. The words that do not travel stay as the caller had them. See call.h
/// for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/seam_tracking.h"

inline bool rpc_st_get_sensordata(Client* client, int index, rpc_st_sensordata_t& data) {
  rpc_st_sensordata_t reply;
  if (!rpc_call(client, kRpcStGetSensordata, {index}, reply)) return false;
  reply.reserved1 = data.reserved1;
  reply.reserved2 = data.reserved2;
  data = reply;
  return true;
}
inline RpcResult rpc_st_set_sensordata(Client* client, int index, rpc_st_sensordata_t data) {
  data.reserved1 = data.reserved2 = {};
  return rpc_verdict(client, kRpcStSetSensordata, {.index = index, .value = data});
}

inline bool rpc_st_get_trackdata(Client* client, int index, rpc_st_trackdata_t& data) {
  rpc_st_trackdata_t reply;
  if (!rpc_call(client, kRpcStGetTrackdata, {index}, reply)) return false;
  reply.reserved = data.reserved;
  data = reply;
  return true;
}
inline RpcResult rpc_st_set_trackdata(Client* client, int index, rpc_st_trackdata_t data) {
  data.reserved = {};
  return rpc_verdict(client, kRpcStSetTrackdata, {.index = index, .value = data});
}

inline bool rpc_st_get_searchdata(Client* client, int index, rpc_st_searchdata_t& data) {
  return rpc_call(client, kRpcStGetSearchdata, {index}, data);
}
inline RpcResult rpc_st_set_searchdata(Client* client, int index, const rpc_st_searchdata_t& data) {
  return rpc_verdict(client, kRpcStSetSearchdata, {.index = index, .value = data});
}

inline bool rpc_st_get_info(Client* client, rpc_st_info_t& info) { return rpc_call(client, kRpcStGetInfo, {}, info); }

/// The pendant never calibrates a sensor fixed in the cell: the controller cannot.
inline RpcResult rpc_st_calib_sensor_in_hand(Client* client, int sensor, const rpc_st_calib_pairs& pairs,
                                             rpc_st_matrix& matrix, double& error) {
  rpc_st_calib_result reply;
  if (!rpc_call(client, kRpcStCalibSensorInHand, {.sensor = sensor, .pairs = pairs}, reply)) return {};
  matrix = reply.matrix;
  error = reply.error;
  return rpc_result_of(reply.result);
}
