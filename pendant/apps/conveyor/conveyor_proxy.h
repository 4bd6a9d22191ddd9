// The pendant's copy of the four conveyors' records and states. GUI thread only.
#pragma once

#include "pendant/model/model_proxy.h"
#include "pendant/rpc/conveyor.h"

class ConveyorProxy : public ModelProxy {
 public:
  using ModelProxy::ModelProxy;

  void reload() override;

  std::array<rpc_cnvtrack_cfg, kRpcConveyors> cnvTrackCfg{};
  std::array<rpc_cnvtrack_info, kRpcConveyors> cnvTrackInfo{};

  /// Reads conveyor `index`, from 0. A failure keeps the copy.
  bool syncCnvTrackCfg(int index);
  bool syncCnvTrackInfo(int index);
};
