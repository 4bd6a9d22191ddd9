/// The two banks of 16-bit registers that programs, the pendant and outside equipment share.
///
/// Any thread, the real-time one included. One mutex guards both banks; it is held only for copies, never across a call
/// into another module. A register number outside 0 to 1023 reads as nothing and is not written.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "controller/core/mutex.h"

namespace tesmar {

inline constexpr int kSystemRegisters = 1024;
inline constexpr int kUserRegisters = 1024;
using RegisterBank = std::array<std::uint16_t, kSystemRegisters + kUserRegisters>;

/// Holds the banks' mutex while it lives: for a read-modify-write, or for registers that must change together.
class sys_reg_lock {
 public:
  sys_reg_lock();

  RegisterBank& registers;     ///< The system registers, then the user registers.
  RegisterBank& registers_x3;  ///< Served as Modbus input registers.

  std::span<std::uint16_t, kSystemRegisters> system() const { return std::span(registers).first<kSystemRegisters>(); }
  std::span<std::uint16_t, kUserRegisters> user() const { return std::span(registers).last<kUserRegisters>(); }

 private:
  std::lock_guard<sys_mutex_t> lock_;
};

/// Zeroes both banks.
void sys_reg_init();

std::optional<std::uint16_t> sys_reg_read_sys(int number);
std::optional<std::uint16_t> sys_reg_read_user(int number);
/// These store the low 16 bits of `value`.
bool sys_reg_write_sys(int number, int value);
bool sys_reg_write_user(int number, int value);
/// Bits count from 1 to 16.
bool sys_reg_write_user_bit(int number, int bit, bool on);

/// These stop at the end of the bank and leave the rest of `values` as it is.
bool sys_reg_read_multiple_sys(int first, std::span<std::uint16_t> values);
bool sys_reg_read_multiple_user(int first, std::span<std::uint16_t> values);
/// These write all of `values` or nothing.
bool sys_reg_write_multiple_sys(int first, std::span<const std::uint16_t> values);
bool sys_reg_write_multiple_user(int first, std::span<const std::uint16_t> values);

/// The change of a keeping write, which the keeper makes once the new values are kept.
using RegisterWrite = std::function<bool()>;
/// Where user registers are kept across restarts, the keeper writes what a change makes of them to storage, and only
/// then makes the change with `write`, under the same lock as the save: no pass of its owner can find the registers
/// between the two, unlike what it saved, and write the old values over the new. It answers false when it cannot keep
/// them: the change is then refused and not made. It blocks, and is called under a mutex of its own, never under the
/// banks'.
using RegisterKeeper = bool (*)(int first, std::span<const std::uint16_t> values, const RegisterWrite& write);
/// Nothing for none: then the keeping writes alone.
void sys_reg_set_keeper(RegisterKeeper keeper);

/// The writes of programs and of the pendant: as the writes above, but once the keeper has kept the new values, so that
/// what is answered for a kept register is what the next start reads. Not for the real-time cycles, whose writes the
/// keeper's owner keeps on its next pass.
bool sys_reg_keep_user(int number, int value);
bool sys_reg_keep_user_bit(int number, int bit, bool on);
bool sys_reg_keep_multiple_user(int first, std::span<const std::uint16_t> values);

}  // namespace tesmar
