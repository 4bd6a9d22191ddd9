#include "pendant/iocomm/fieldbus/register_store.h"

#include "pendant/model/vsystem.h"
#include "pendant/rpc/fieldbus.h"

RecordStore<rpc_register_cfg_t> registerStore(const QString& readFailed) {
  return {
      .read = [](rpc_register_cfg_t& cfg) { return rpc_register_get_cfg(VSystem::instance().rpc, cfg); },
      .write = [](const rpc_register_cfg_t& cfg) { return bool(rpc_register_set_cfg(VSystem::instance().rpc, cfg)); },
      .right = Right::Edit,
      .texts = {.readFailed = readFailed},
  };
}
