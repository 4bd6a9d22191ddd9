// The stamping family: the press-tending configuration, which takes effect at once, and its status.
#include "controller/packages/stamping/stamp_system.h"
#include "controller/rpc/families.h"

namespace tesmar {
namespace {

/// The words that do not travel keep what the package has.
bool StampSetCfg_Handler(const rpc_stamp_cfg_t& request) {
  const rpc_stamp_cfg_t before = stamp_get_config();
  rpc_stamp_cfg_t cfg = request;
  cfg.reserved1 = before.reserved1;
  cfg.reserved2 = before.reserved2;
  cfg.reserved3 = before.reserved3;
  return stamp_set_config(cfg);
}

rpc_stamp_cfg_t StampGetCfg_Handler() {
  rpc_stamp_cfg_t cfg = stamp_get_config();
  cfg.reserved1 = cfg.reserved2 = cfg.reserved3 = {};
  return cfg;
}

}  // namespace

void rpc_stamp_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcStampGetCfg, StampGetCfg_Handler);
  server.RegFunc(kRpcStampSetCfg, StampSetCfg_Handler);
  server.RegFunc(kRpcStampGetInfo, stamp_get_info);
}

}  // namespace tesmar
