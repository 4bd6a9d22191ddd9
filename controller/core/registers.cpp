#include "controller/core/registers.h"

#include <algorithm>
#include <atomic>

#include "controller/core/numbers.h"

namespace tesmar {
namespace {

sys_mutex_t g_mutex;
RegisterBank g_registers;
RegisterBank g_registers_x3;

/// Keeps two keeping writes in order, the save of each before its change.
sys_mutex_t g_keep_mutex;
std::atomic<RegisterKeeper> g_keeper = nullptr;

using Area = std::span<std::uint16_t>;

bool read_from(Area area, int first, std::span<std::uint16_t> values) {
  if (!valid_index(first, area.size())) return false;
  std::copy_n(area.begin() + first, std::min(values.size(), area.size() - first), values.begin());
  return true;
}

bool write_to(Area area, int first, std::span<const std::uint16_t> values) {
  if (!valid_index(first, area.size()) || !valid_range(first, values.size(), area.size())) return false;
  std::ranges::copy(values, area.begin() + first);
  return true;
}

std::optional<std::uint16_t> read_one(Area area, int number) {
  if (!valid_index(number, area.size())) return std::nullopt;
  return area[number];
}

bool write_one(Area area, int number, int value) {
  return write_to(area, number, std::array{static_cast<std::uint16_t>(value)});
}

}  // namespace

sys_reg_lock::sys_reg_lock() : registers(g_registers), registers_x3(g_registers_x3), lock_(g_mutex) {}

void sys_reg_init() {
  const sys_reg_lock banks;
  banks.registers = {};
  banks.registers_x3 = {};
}

std::optional<std::uint16_t> sys_reg_read_sys(int number) { return read_one(sys_reg_lock().system(), number); }
std::optional<std::uint16_t> sys_reg_read_user(int number) { return read_one(sys_reg_lock().user(), number); }
bool sys_reg_write_sys(int number, int value) { return write_one(sys_reg_lock().system(), number, value); }
bool sys_reg_write_user(int number, int value) { return write_one(sys_reg_lock().user(), number, value); }

bool sys_reg_write_user_bit(int number, int bit, bool on) {
  if (!valid_index(number, kUserRegisters) || bit < 1 || bit > 16) return false;
  const sys_reg_lock banks;
  const int mask = 1 << (bit - 1);
  return write_one(banks.user(), number, on ? banks.user()[number] | mask : banks.user()[number] & ~mask);
}

bool sys_reg_read_multiple_sys(int first, std::span<std::uint16_t> values) {
  return read_from(sys_reg_lock().system(), first, values);
}

bool sys_reg_read_multiple_user(int first, std::span<std::uint16_t> values) {
  return read_from(sys_reg_lock().user(), first, values);
}

bool sys_reg_write_multiple_sys(int first, std::span<const std::uint16_t> values) {
  return write_to(sys_reg_lock().system(), first, values);
}

bool sys_reg_write_multiple_user(int first, std::span<const std::uint16_t> values) {
  return write_to(sys_reg_lock().user(), first, values);
}

void sys_reg_set_keeper(RegisterKeeper keeper) { g_keeper = keeper; }

bool sys_reg_keep_multiple_user(int first, std::span<const std::uint16_t> values) {
  if (!valid_index(first, kUserRegisters) || !valid_range(first, values.size(), kUserRegisters)) return false;
  const std::lock_guard lock(g_keep_mutex);
  const RegisterKeeper keeper = g_keeper;
  const RegisterWrite write = [&] { return sys_reg_write_multiple_user(first, values); };
  return keeper ? keeper(first, values, write) : write();
}

bool sys_reg_keep_user(int number, int value) {
  return sys_reg_keep_multiple_user(number, std::array{static_cast<std::uint16_t>(value)});
}

bool sys_reg_keep_user_bit(int number, int bit, bool on) {
  if (!valid_index(number, kUserRegisters) || bit < 1 || bit > 16) return false;
  const std::lock_guard lock(g_keep_mutex);
  const int mask = 1 << (bit - 1);
  const std::uint16_t word = *sys_reg_read_user(number);
  const std::array value{static_cast<std::uint16_t>(on ? word | mask : word & ~mask)};
  const RegisterKeeper keeper = g_keeper;
  // Only this bit changes: the others may have moved in the cycles meanwhile.
  const RegisterWrite write = [&] { return sys_reg_write_user_bit(number, bit, on); };
  return keeper ? keeper(number, value, write) : write();
}

}  // namespace tesmar
