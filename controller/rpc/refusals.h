/// States of the machine in which a request is not carried out. Each test logs why, and the handler answers 0.
#pragma once

namespace tesmar {

/// For what would move the robot: true while the foreground program runs, steps or resumes.
bool refuse_while_program_runs();

/// For what changes the machine's set-up: true while the drives have power.
bool refuse_while_motion_enabled();

}  // namespace tesmar
