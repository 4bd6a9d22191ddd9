/// What the register commands and remote operation both do to the robot. Not for the real-time cycles.
#pragma once

#include <string_view>

namespace tesmar {

/// Clears the drives' alarms and then the motion's error. False while the drives have power.
bool clear_error();

/// Whether this program is the open one, be it in a program that it has called.
bool is_main_program(std::string_view name);

}  // namespace tesmar
