// What the engine needs of the built-in instruction sets; instructions/builtins.cpp provides it.
// All but the registration run with the engine lock held.
#pragma once

#include "controller/script/engine/instruction.h"

namespace tesmar {

/// Fills the emptied registries of all five tasks.
void se_builtins_register();

/// Releases what a task's instructions hold and forgets their settings: when its program is opened
/// or closed, and when the foreground goes back to its main program.
void se_builtins_reset(int task);

/// Work that outlives a line. Once per pass for every task, whatever its state.
void se_builtins_loop(int task);

/// The motion look-ahead for the foreground line that is about to start.
void update_pre_cent_point(const se_prog_file& program, InsCall& call);

}  // namespace tesmar
