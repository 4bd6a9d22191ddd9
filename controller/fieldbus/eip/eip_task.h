/// The EtherNet/IP adapter. A scanner finds it, asks it explicit questions and exchanges 32 bytes with it cyclically.
///
/// The fieldbus thread makes a pass every 10 ms and owns the adapter. Other threads only leave settings for it and
/// fetch the status of its last pass.
#pragma once

#include "controller/fieldbus/register_config.h"

namespace tesmar {

using eip_info_t = rpc_eip_info_t;

void eip_task_init();
void eip_task_loop();
void eip_task_exit();

/// An adapter that is switched off forgets its connections and its data.
void eip_task_set_config(const register_cfg_t& cfg);
eip_info_t eip_task_get_info();

}  // namespace tesmar
