/// The controller's life from start to end, on the main thread.
#pragma once

#include "controller/target.h"

namespace tesmar {

/// Runs the controller until SIGTERM, SIGINT or a reboot. Returns the process's exit status.
int Arc_Main(const Target& target);

/// What comes before the threads: folders, settings, and every module initialised and opened. After a failure, which
/// is written to the production log, everything is closed again.
[[nodiscard]] bool Arc_Open(const Target& target);

/// What comes after the threads: closes the modules and writes the last of the log.
void Arc_Close();

}  // namespace tesmar
