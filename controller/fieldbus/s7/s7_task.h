/// The S7 server: a PLC or a panel reads and writes the register bank as data block 1, on TCP port 102.
///
/// The fieldbus thread makes a pass every 10 ms and owns the connections. Other threads only leave settings for it and
/// fetch the status of its last pass.
#pragma once

#include "controller/fieldbus/register_config.h"

namespace tesmar {

using s7_info_t = rpc_s7_info_t;

void s7_task_init();
void s7_task_loop();
void s7_task_exit();

/// With another host, the next pass drops all clients and starts anew.
void s7_task_set_config(const register_cfg_t& cfg);
s7_info_t s7_task_get_info();

}  // namespace tesmar
