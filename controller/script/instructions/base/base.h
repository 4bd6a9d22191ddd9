/// The instructions that do not move the robot: I/O, waits, arithmetic, texts, points, sockets and serial ports.
///
/// All five tasks share one implementation, with a little state per task. The foreground differs in holding its I/O and
/// waits until the robot has arrived. Everything runs under the engine lock; only the registration takes it itself.
#pragma once

namespace tesmar {

void se_base_register();

/// Closes the task's sockets and ends its pulses. Serial ports belong to no task and stay open.
void se_base_reset(int task);

/// Serves the pulses that have outlived their lines.
void se_base_loop(int task);

}  // namespace tesmar
