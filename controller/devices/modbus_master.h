/// The controller's end of a Modbus link to one device, over TCP or a serial line. Connecting and every transfer block
/// up to their time-out: never for a real-time thread. One thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "controller/devices/io/io_config.h"

struct _modbus;  // NOLINT(bugprone-reserved-identifier): libmodbus names its context so.

namespace tesmar {

enum class ModbusOutcome {
  Done,
  Refused,  ///< The device answered with an exception; the link is sound.
  LinkFailed,
};

class ModbusMaster {
 public:
  /// The most registers that fit into one request either way.
  static constexpr int kMaxRegisters = 123;

  /// Neither connects. They give nothing for settings that make no sense. A time-out of 0 stands for half a second.
  static std::optional<ModbusMaster> tcp(std::string_view host, int port, int timeout_ms = 0);
  static std::optional<ModbusMaster> rtu(const std::optional<SerialPortConfig>& port, int slave, int timeout_ms);

  /// The longest pause between two bytes of one answer; 0 as for the other time-outs. Gives false, with a word on
  /// standard error, when the library refuses it.
  bool set_byte_timeout(int timeout_ms);

  bool connect();
  void close();

  // Holding registers: functions 3, 16 and 6.
  ModbusOutcome read(int address, std::span<std::uint16_t> values);
  ModbusOutcome write(int address, std::span<const std::uint16_t> values);
  ModbusOutcome write_single(int address, std::uint16_t value);

 private:
  struct CloseAndFree {
    void operator()(_modbus* context) const;
  };

  explicit ModbusMaster(_modbus* context) : context_(context) {}
  bool set_timeouts(int timeout_ms);

  std::unique_ptr<_modbus, CloseAndFree> context_;
};

}  // namespace tesmar
