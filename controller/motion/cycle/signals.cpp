#include "controller/motion/cycle/signals.h"

#include "controller/core/numbers.h"
#include "controller/core/registers.h"
#include "controller/devices/io/io.h"
#include "controller/devices/plc/plc.h"

namespace tesmar {
namespace {

using enum mot_signal_kind;

constexpr int kRegisterBits = 16;

/// How many signals of a kind there are, and how they are read or set, where a move may do that.
struct SignalAccess {
  mot_signal_kind kind;
  int count;
  int (*read)(int index);
  void (*write)(int index, int value);
  bool two_state = false;
};

constexpr SignalAccess kAccess[] = {
    {DI, kIoDigitalCount, [](int index) -> int { return io_read_ext_di(index); }, nullptr, true},
    {DO, kIoDigitalCount, nullptr, [](int index, int value) { io_write_ext_do(index, value != 0); }, true},
    {GI, kIoGroupCount, io_read_ext_gi, nullptr},
    {GO, kIoGroupCount, nullptr, [](int index, int value) { io_write_ext_go(index, value); }},
    {AO, kIoAnalogCount, nullptr, [](int index, int value) { io_write_ext_ao(index, value); }},
    {SR, kSystemRegisters, [](int index) -> int { return sys_reg_read_sys(index).value_or(0); }, nullptr},
    {R, kUserRegisters, [](int index) -> int { return sys_reg_read_user(index).value_or(0); },
     [](int index, int value) { sys_reg_write_user(index, value); }},
    {SM, kPlcRelayCount, [](int index) -> int { return plc_get_sm(index); }, nullptr, true},
    {M, kPlcRelayCount, [](int index) -> int { return plc_get_m(index); },
     [](int index, int value) { plc_set_m(index, value != 0); }, true},
};

const SignalAccess* access_to(const mot_signal& signal) {
  for (const SignalAccess& access : kAccess) {
    if (access.kind == signal.kind && valid_index(signal.index, access.count)) return &access;
  }
  return nullptr;
}

bool names_register_bit(const mot_signal& signal) {
  return (signal.kind == SR || signal.kind == R) && signal.bit >= 1 && signal.bit <= kRegisterBits;
}

}  // namespace

bool is_watchable(const mot_signal& signal) {
  const SignalAccess* access = access_to(signal);
  return access && access->read;
}

bool is_settable(const mot_signal& signal) {
  const SignalAccess* access = access_to(signal);
  return access && access->write;
}

bool has_its_value(const mot_signal& input) {
  if (!is_watchable(input)) return false;
  const SignalAccess& access = *access_to(input);
  const int value = access.read(input.index);
  if (names_register_bit(input)) return ((value >> (input.bit - 1) & 1) != 0) == (input.value != 0);
  if (access.two_state) return (value != 0) == (input.value != 0);
  // A register has no sign: -1 and 65535 are the same value.
  return value == static_cast<std::uint16_t>(input.value);
}

void set_to_its_value(const mot_signal& output) {
  if (!is_settable(output)) return;
  if (names_register_bit(output)) {
    sys_reg_write_user_bit(output.index, output.bit, output.value != 0);
  } else {
    access_to(output)->write(output.index, output.value);
  }
}

}  // namespace tesmar
