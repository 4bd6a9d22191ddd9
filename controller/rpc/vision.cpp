// The vision family. What the package refuses travels in the result words.
#include "controller/packages/vision/vision.h"

#include "controller/rpc/families.h"
#include "controller/rpc/refusals.h"

namespace tesmar {
namespace {

rpc_checked_after<rpc_vision_columns> VisionGetConf_Handler() {
  return {rpc_vision_to_columns(VisionGetConfigFile()), true};
}

bool VisionSetConf_Handler(const rpc_vision_columns& request) {
  return !refuse_while_motion_enabled() && VisionSetConfigFile(rpc_vision_from_columns(request));
}

template <auto command>
bool VisionCommand_Handler(const rpc_word& camera) {
  return command(camera.value);
}

rpc_checked<rpc_unused<8>> VisionSendData_Handler(const rpc_word& camera, RpcExchange& exchange) {
  return {VisionSend(camera.value, field_text(exchange.tail()))};
}

rpc_checked<rpc_word> VisionGetBufferNum_Handler(const rpc_word& camera) {
  return {true, {VisionGetBufferNum(camera.value)}};
}

rpc_checked<rpc_se_pose> VisionGetTarget_Handler(const rpc_word& camera) {
  const std::optional<VSTarget> target = VisionGetTarget(camera.value);
  return {target.has_value(), target.value_or(VSTarget{}).pose};
}

rpc_checked_after<rpc_padded<VisionState>> VisionGetState_Handler(const rpc_word& camera) {
  return {{VisionGetState(camera.value)}, true};
}

}  // namespace

void rpc_vision_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcVisionGetCfg, VisionGetConf_Handler);
  server.RegFunc(kRpcVisionSetCfg, VisionSetConf_Handler);

  server.RegFunc(kRpcVisionOn, VisionCommand_Handler<VisionOn>);
  server.RegFunc(kRpcVisionOn2, [] { return false; });
  server.RegFunc(kRpcVisionOff, VisionCommand_Handler<VisionOFF>);
  server.RegFunc(kRpcVisionTrigger, VisionCommand_Handler<VisionTrig>);
  server.RegFunc(kRpcVisionReset, VisionCommand_Handler<VisionClearBuffer>);
  server.RegFunc(kRpcVisionSend, VisionSendData_Handler);

  server.RegFunc(kRpcVisionGetBufferNum, VisionGetBufferNum_Handler);
  server.RegFunc(kRpcVisionGetTarget, VisionGetTarget_Handler);
  server.RegFunc(kRpcVisionGetState, VisionGetState_Handler);
  server.RegFunc(kRpcVisionGetInfo, [] { return rpc_vision_info_reply{VisionGetInfo(), true}; });
}

}  // namespace tesmar
