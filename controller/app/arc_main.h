/// The controller's life from start to end, on the main thread.
#pragma once

#include "controller/target.h"

namespace tesmar {

/// The exit status of a start that was given arguments, which the controller takes none of.
inline constexpr int kExitUsage = 2;

/// Runs the controller until SIGTERM, SIGINT or a reboot, from its cell's `bin/`. `arguments` counts those given after
/// the program's name: any at all are refused before anything is opened or made. Returns the process's exit status.
int Arc_Main(const Target& target, int arguments);

/// What comes before the threads: folders, settings, and every module initialised and opened. After a failure, which
/// is written to the production log, everything is closed again.
[[nodiscard]] bool Arc_Open(const Target& target);

/// What comes after the threads: closes the modules and writes the last of the log.
void Arc_Close();

}  // namespace tesmar
