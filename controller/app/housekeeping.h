/// The main thread's slow work: waiting for the bus, writing the log, saving what has changed, blinking the LED.
#pragma once

namespace tesmar {

inline constexpr int kHousekeepingPeriodMs = 10;

void housekeeping_init();
void housekeeping_loop();
/// The last of it, once the cycles have stopped: keeps the drives' counts wherever they stand.
void housekeeping_end();

/// The bus has come up, and what waited for it has been done.
bool controller_is_ready();

}  // namespace tesmar
