#include "pendant/iocomm/remote/remote_proxy.h"

#include "pendant/model/vsystem.h"
#include "pendant/rpc/remote.h"

void RemoteProxy::reload() {
  rpc_remote_cfg fresh{};
  if (rpc_remote_get_cfg(system_.rpc, fresh))
    remoteCfg = fresh;
  else
    system_.warn(VSystem::tr("Failed to load remote config"));
}

bool RemoteProxy::syncRemoteInfo() {
  rpc_remote_info fresh{};
  if (!rpc_remote_get_info(system_.rpc, fresh)) return false;
  remoteInfo = fresh;
  return true;
}

bool RemoteProxy::saveRemoteConfig(const rpc_remote_cfg& cfg) {
  if (!rpc_remote_set_cfg(system_.rpc, cfg)) return false;
  remoteCfg = cfg;
  return true;
}
