/// Remote operation: outside equipment runs the robot through digital inputs and outputs. It launches one main
/// program, or books up to 16 jobs that run one after the other.
///
/// The signals act only in the operation mode that the configuration names. Only a fresh press starts the robot: after
/// a pause, an error or a change of mode nothing goes on by itself, and an input that is on already does not count.
///
/// The remote thread makes a pass every 10 ms; any other thread but the real-time ones may call the rest. One mutex
/// guards it all, and is taken before the interpreter's.
#pragma once

#include "controller/fieldbus/remote/remote_config.h"

namespace tesmar {

struct Arc_RemoteAppInfo {
  rpc_remote_column<rpc_remote_task_state_enum> state{};
  rpc_remote_column<std::uint64_t> booking{};  ///< Rises with every booking; 0 for a job that is not booked.
};

/// Starts switched off, until it is given a configuration.
bool app_remote_init();
void app_remote_loop();

Arc_RemoteAppCfg app_remote_get_cfg();
/// Drops all bookings. Does not save it.
void app_remote_set_cfg(const Arc_RemoteAppCfg& cfg);

Arc_RemoteAppInfo app_remote_get_info();
/// Drops all bookings, and forgets the job that executes without stopping its program.
void app_remote_reset();

/// How often each job's program has run to its end since the controller started.
rpc_remote_column<std::int32_t> app_remote_get_task_exe_count();
void app_remote_reset_task_exe_count();
/// Ignores a job that does not exist and a negative count.
void app_remote_set_task_exe_count(int task, int count);

}  // namespace tesmar
