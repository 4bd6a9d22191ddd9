/// The Modbus slave, over TCP or a serial line. The register bank is its holding registers, the second bank its input
/// registers.
///
/// The Modbus thread makes a pass every 10 ms and owns the connections. Other threads only leave settings for it and
/// fetch the status of its last pass, so they never wait for a peer.
#pragma once

#include "controller/fieldbus/register_config.h"

namespace tesmar {

using modbus_info_t = rpc_modbus_info;

bool modbus_server_init();
void modbus_server_loop();
void modbus_server_exit();

/// When the Modbus settings have changed, the next pass drops all clients and starts anew.
void modbus_server_set_config(const register_cfg_t& cfg);
modbus_info_t modbus_server_get_info();

}  // namespace tesmar
