/// The welding instructions, and the proxy through which the motion instructions hand their moves to the package.
/// The engine lock guards their state.
#pragma once

namespace tesmar {

/// Adds the instructions, the event callback and the move proxy to the interpreter. During start-up.
void se_aw_register();

/// Ends whatever ARCON, SPOTON or SEGON has begun. With the engine lock held, or while no program runs.
void se_aw_reset();

}  // namespace tesmar
