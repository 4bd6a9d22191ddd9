/// Auto-tuning: measures, joint by joint, the friction at twelve speeds and the inertia that the dynamic model lacks,
/// and makes them the motion core's compensation. What is refused is logged.
///
/// `auto_tune_loop` runs on the real-time thread and `auto_tune_store_loop` on an ordinary one; any ordinary thread may
/// call the rest. One mutex guards the package and is never held across file I/O.
#pragma once

#include "rpc/autotune.h"

namespace tesmar {

bool auto_tune_init();
/// At start-up: loads autotune.yml, and shows the compensation in force as the last result.
void auto_tune_restore();

void auto_tune_loop();
/// Applies and saves the result of a run that has got so far, which the real-time thread must not.
void auto_tune_store_loop();

/// The whole procedure. It needs automatic mode, the drives on and an override of 100 %, and ends with the drives off.
bool auto_tune_run();
/// Only goes home and through each joint's range, slowly. In any mode.
bool auto_tune_test_run();
/// Stops the robot and ends the run as failed; the compensation stays as it was.
void auto_tune_stop();

rpc_autotune_probe auto_tune_get_probe();

rpc_autotune_cfg auto_tune_get_cfg();
/// Refused during a run. The values are checked when one is started.
bool auto_tune_set_cfg(const rpc_autotune_cfg& cfg);
bool auto_tune_save_cfg(const rpc_autotune_cfg& cfg);
/// Saves, and only then puts in force (Keeping::SavedFirst): true once the configuration is in force and on disk.
bool auto_tune_keep_cfg(const rpc_autotune_cfg& cfg);

}  // namespace tesmar
