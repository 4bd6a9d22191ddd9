/// Calls of the vision family. Cameras go by their number, from 1. See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/vision.h"

inline RpcResult rpc_vision_get_cfg(Client* client, rpc_vision_system& system) {
  rpc_vision_columns columns;
  const RpcResult result = rpc_verdict(client, kRpcVisionGetCfg, {}, columns);
  if (result) system = rpc_vision_from_columns(columns);
  return result;
}
/// Applies and saves all eight records. Refused while the drives have power.
inline RpcResult rpc_vision_set_cfg(Client* client, const rpc_vision_system& system) {
  return rpc_verdict(client, kRpcVisionSetCfg, rpc_vision_to_columns(system));
}

/// Accepted once connecting has begun.
inline RpcResult rpc_vision_on(Client* client, int camera) { return rpc_verdict(client, kRpcVisionOn, {camera}); }
/// The controller answers 0 and does nothing.
inline RpcResult rpc_vision_on2(Client* client, const rpc_vision_para& para) {
  return rpc_verdict(client, kRpcVisionOn2, para);
}
inline RpcResult rpc_vision_off(Client* client, int camera) { return rpc_verdict(client, kRpcVisionOff, {camera}); }

inline RpcResult rpc_vision_trigger(Client* client, int camera) {
  return rpc_verdict(client, kRpcVisionTrigger, {camera});
}
inline bool rpc_vision_send(Client* client, int camera, std::string_view text) {
  const rpc_text<128> field(text);
  rpc_checked<rpc_unused<8>> reply;
  return rpc_call(client, kRpcVisionSend, {camera}, reply, {.request = {field.bytes.data(), field.bytes.size()}});
}

inline RpcResult rpc_vision_get_buffer_num(Client* client, int camera, int& count) {
  rpc_word reply{count};
  const RpcResult result = rpc_verdict(client, kRpcVisionGetBufferNum, {camera}, reply);
  count = reply.value;
  return result;
}
/// Takes the oldest target out of the camera's buffer. Millimetres and degrees.
inline RpcResult rpc_vision_get_target(Client* client, int camera, rpc_se_pose& target) {
  return rpc_verdict(client, kRpcVisionGetTarget, {camera}, target);
}
/// Empties that buffer.
inline RpcResult rpc_vision_reset(Client* client, int camera) { return rpc_verdict(client, kRpcVisionReset, {camera}); }

inline bool rpc_vision_get_state(Client* client, int camera, rpc_vision_state_enum& state) {
  rpc_padded<rpc_vision_state_enum> reply{state};
  const RpcResult result = rpc_verdict(client, kRpcVisionGetState, {camera}, reply);
  state = reply.value;
  return result.exchanged;
}
inline RpcResult rpc_vision_get_info(Client* client, rpc_vision_info& info) {
  return rpc_verdict(client, kRpcVisionGetInfo, {}, info);
}
