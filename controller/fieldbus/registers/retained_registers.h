/// User registers 0 to 99 across restarts, in reg_retain.data. Any thread but the real-time ones; a mutex of its own
/// keeps two saves apart.
#pragma once

namespace tesmar {

void retained_registers_init();
/// What a short file lacks becomes 0.
void retained_registers_restore();
void retained_registers_save();
/// Saves when they differ from the file. A save that fails is logged once and tried again every second.
void retained_registers_save_changes();

}  // namespace tesmar
