/// The chain of modules, in the order in which they start. Main thread only.
#pragma once

#include <optional>
#include <string>

namespace tesmar {

/// Initialises every module, then opens every module. Stops at the first failure and names it: "mot_open failed".
std::optional<std::string> open_modules();

/// Hands the saved configuration and state to the modules. The cycles must be running: some of it waits for them.
void restore_saved_state();

/// Stops the robot and lets its brakes close, while the cycles still run.
void bring_to_rest();

/// Undoes, in reverse order, as much as `open_modules` has done.
void close_modules();

}  // namespace tesmar
