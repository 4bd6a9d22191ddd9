#include "pendant/apps/vision/vision_proxy.h"

#include "pendant/model/vsystem.h"

void VisionProxy::reload() {
  rpc_vision_system read;
  if (rpc_vision_get_cfg(system_.rpc, read))
    visionCfg = read;
  else
    system_.warn(VSystem::tr("Failed to load vision config"));
}

bool VisionProxy::syncVisionInfo() {
  rpc_vision_info read;
  if (!rpc_vision_get_info(system_.rpc, read)) return false;
  visionInfo = read;
  return true;
}

bool VisionProxy::saveVisionConfig(const rpc_vision_system& system) {
  if (!rpc_vision_set_cfg(system_.rpc, system)) return false;
  visionCfg = system;
  return true;
}

QString Vision::stateName(int state) {
  switch (state) {
    case -1:
    case 0: return tr("Idle");
    case 1: return tr("Ready");
    case 2: return tr("Connecting");
    case 3: return tr("Connected");
  }
  return tr("Unknown");
}
