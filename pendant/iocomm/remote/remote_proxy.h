// The remote-operation configuration and the state of its jobs as the pendant last saw them. The configuration is read
// after each connection and replaced by every save that the controller takes; the states are read by the pages that
// show them. GUI thread only.
#pragma once

#include "pendant/model/model_proxy.h"
#include "rpc/remote.h"

class RemoteProxy : public ModelProxy {
 public:
  using ModelProxy::ModelProxy;

  void reload() override;

  /// Reads the execution counts and states; after a failure the last ones stay.
  bool syncRemoteInfo();
  /// Sends the whole configuration, and keeps it once the controller has taken it.
  bool saveRemoteConfig(const rpc_remote_cfg& cfg);

  rpc_remote_cfg remoteCfg{};
  rpc_remote_info remoteInfo{};
};
