/// User registers 0 to 99 across restarts, in reg_retain.data. Any thread but the real-time ones; a mutex of its own
/// keeps two saves apart, also those of the retries of the kept values on the housekeeping thread. The writes of
/// programs and of the pendant are kept before they are made (`sys_reg_keep_user`); those of the cycles and of the
/// fieldbus servers on the register task's next pass, after their answer.
#pragma once

#include <cstdint>
#include <span>

#include "controller/core/registers.h"

namespace tesmar {

/// `retained`: whether the registers are retained by the configuration in force, as the start then reads the file.
void retained_registers_init(bool (*retained)());
/// What a short file lacks becomes 0.
void retained_registers_restore();
void retained_registers_save();
/// Saves when they differ from the file. A save that fails is said once, and the registers in force are then kept by
/// the rule of `Keeping::Retried` (`core/kept_values.h`): tried again once a second, and said when they are on disk.
void retained_registers_save_changes();
/// Saves the registers as they will be once `values` are written from `first` on, unless the file holds that already,
/// and then makes the change with `write`, both under the lock that the periodic saves take: the keeper of the writes
/// of programs and of the pendant. False, with the failure logged and nothing written, when it cannot keep them.
bool retained_registers_keep(int first, std::span<const std::uint16_t> values, const RegisterWrite& write);

}  // namespace tesmar
