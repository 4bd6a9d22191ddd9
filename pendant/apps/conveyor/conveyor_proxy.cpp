#include "pendant/apps/conveyor/conveyor_proxy.h"

#include "pendant/model/vsystem.h"

void ConveyorProxy::reload() {
  for (int index = 0; index < static_cast<int>(kRpcConveyors); ++index)
    if (!syncCnvTrackCfg(index)) system_.warn(VSystem::tr("Failed to load cnvtrack%1 config").arg(index + 1));
}

bool ConveyorProxy::syncCnvTrackCfg(int index) {
  rpc_cnvtrack_cfg read;
  if (!rpc_cnvtrack_get_cfg(system_.rpc, index, read)) return false;
  cnvTrackCfg.at(index) = read;
  return true;
}

bool ConveyorProxy::syncCnvTrackInfo(int index) {
  rpc_cnvtrack_info read;
  if (!rpc_cnvtrack_get_info(system_.rpc, index, read)) return false;
  cnvTrackInfo.at(index) = read;
  return true;
}
