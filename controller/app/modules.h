/// The chain of modules, in the order in which they start. Main thread only.
#pragma once

#include <optional>
#include <string>

namespace tesmar {

/// Asked between the steps of the start, each of which is short: true when the controller is to end instead.
using StopRequested = bool (*)();

/// Initialises every module, then opens every module. Stops at the first failure and names it: "mot_open failed".
/// Stops as well when `stop` says so, naming the module that would have been next.
std::optional<std::string> open_modules(StopRequested stop);

/// Hands the saved configuration and state to the modules. The cycles must be running: some of it waits for them.
/// When `stop` says so it leaves the rest.
void restore_saved_state(StopRequested stop);

/// Stops the robot and lets its brakes close, while the cycles still run.
void bring_to_rest();

/// Undoes, in reverse order, as much as `open_modules` has done.
void close_modules();

}  // namespace tesmar
