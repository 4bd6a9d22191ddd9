/// The register map: ties the register banks, which outside equipment reaches over Modbus and S7, to the robot.
///
/// The register thread makes one pass every 10 ms: it publishes the status, applies the mappings, carries out the
/// commands and saves the retained registers. It works on a copy of the configuration, so any thread may replace that.
/// docs/fieldbus.md describes the registers.
#pragma once

#include "controller/fieldbus/register_config.h"

namespace tesmar {

bool register_task_init();
/// Loads reg.yml (or converts mb.yml into it), hands the servers their settings and restores the retained registers.
bool register_task_open();
void register_task_loop();

register_cfg_t register_task_get_cfg();
/// Puts it in force, in the servers too. Does not save it.
void register_task_set_cfg(const register_cfg_t& cfg);

/// There is nothing to do: a server restarts by itself when its settings change.
inline bool register_task_comm_restart() { return true; }

}  // namespace tesmar
