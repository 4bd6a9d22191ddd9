// The register map and its servers, in the application family.
#include "rpc/fieldbus.h"

#include "controller/core/kept_values.h"
#include "controller/core/main_messages.h"
#include "controller/fieldbus/eip/eip_task.h"
#include "controller/fieldbus/modbus/modbus_server.h"
#include "controller/fieldbus/register_task.h"
#include "controller/fieldbus/s7/s7_task.h"
#include "controller/rpc/convert.h"
#include "controller/rpc/families.h"
#include "controller/rpc/refusals.h"

namespace tesmar {
namespace {

constexpr auto pair_cfg = [](auto& wire, auto& cfg, auto copy) {
  copy(wire.mappings_enabled, cfg.mappings_enabled);
  copy(wire.retain_mem, cfg.retain_mem);
  copy(wire.version, cfg.version);
  copy(wire.timeout, cfg.timeout);
  pair_each(wire.progs, cfg.progs, [&](auto& entry, auto& name) { copy(entry.prog, name); });
  copy(wire.mappings, cfg.mappings);
  copy(wire.modbus.enabled, cfg.modbus.enabled);
  copy(wire.modbus.start_register, cfg.modbus.start_register);
  copy(wire.modbus.type, cfg.modbus.type);
  copy(wire.modbus.port, cfg.modbus.port);
  copy(wire.modbus.serial_port, cfg.modbus.serial_port);
  copy(wire.s7.enabled, cfg.s7.enabled);
  copy(wire.s7.rack, cfg.s7.rack);
  copy(wire.s7.slot, cfg.s7.slot);
  copy(wire.s7.host, cfg.s7.host);
  copy(wire.eip.enabled, cfg.eip.enabled);
};

rpc_register_cfg_t RegisterGetCfg_Handler() { return wire_of<rpc_register_cfg_t>(register_task_get_cfg(), pair_cfg); }

bool RegisterSetCfg_Handler(const rpc_register_cfg_t& request) {
  if (refuse_while_motion_enabled()) return false;
  const auto cfg = whole_from_wire<register_cfg_t>(request, kRegisterConfigPath, pair_cfg);
  return cfg && set_kept(Keeping::SavedFirst, kRegisterConfigPath,
                         {.apply = always([&] {
                            register_task_set_cfg(*cfg);
                            kMainMessages.info(MainMessage::RegisterConfigSaved);
                          }),
                          .save = [&] {
                            if (register_task_save_cfg(kRegisterConfigPath, *cfg)) return true;
                            kMainMessages.warning(MainMessage::RegisterConfigNotSaved);
                            return false;
                          }});
}

bool RegisterCommRestart_Handler() { return !refuse_while_motion_enabled() && register_task_comm_restart(); }

}  // namespace

void rpc_app_fieldbus_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcRegisterGetCfg, RegisterGetCfg_Handler);
  server.RegFunc(kRpcRegisterSetCfg, RegisterSetCfg_Handler);
  server.RegFunc(kRpcRegisterCommRestart, RegisterCommRestart_Handler);

  server.RegFunc(kRpcModbusGetInfo, modbus_server_get_info);
  server.RegFunc(kRpcS7GetInfo, s7_task_get_info);
  server.RegFunc(kRpcEipGetInfo, eip_task_get_info);
}

}  // namespace tesmar
