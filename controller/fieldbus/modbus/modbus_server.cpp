#include "controller/fieldbus/modbus/modbus_server.h"

#include "controller/fieldbus/guarded.h"
#include "controller/fieldbus/modbus/modbus_slave.h"

namespace tesmar {
namespace {

struct Settings {
  ModbusConfig modbus;
  int timeout_ms = 0;
};

Guarded<Settings> g_settings;
Guarded<modbus_info_t> g_info;

ModbusConfig g_in_force;
std::unique_ptr<ModbusSlave> g_slave;

std::unique_ptr<ModbusSlave> make_slave(const ModbusConfig& config) {
  if (config.enabled == 0) return nullptr;
  switch (config.type) {
    case rpc_modbus_type_enum::Tcp: return make_tcp_slave(config);
    case rpc_modbus_type_enum::Rtu: return make_rtu_slave(config);
  }
  return nullptr;
}

}  // namespace

bool modbus_server_init() {
  g_settings.store({});
  g_info.store({});
  g_in_force = {};
  g_slave.reset();
  return true;
}

void modbus_server_loop() {
  const Settings settings = g_settings.load();
  if (settings.modbus != g_in_force) {
    g_in_force = settings.modbus;
    g_slave = make_slave(g_in_force);
  }
  g_info.store(g_slave ? g_slave->pass(settings.timeout_ms) : modbus_info_t{});
}

void modbus_server_exit() { g_slave.reset(); }

void modbus_server_set_config(const register_cfg_t& cfg) { g_settings.store({cfg.modbus, cfg.timeout}); }

modbus_info_t modbus_server_get_info() { return g_info.load(); }

}  // namespace tesmar
