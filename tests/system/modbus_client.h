/// A Modbus TCP client of the example cell's server, as a line controller or a fieldbus master would be.
#pragma once

#include <modbus.h>

#include <cstdint>
#include <optional>

#include "tests/support/controller_process.h"

namespace tesmar::test {

/// Connected once the server answers.
class ModbusClient {
 public:
  static constexpr int kPort = 1502;  ///< Of the example cell's Modbus server.

  ModbusClient() : context_(modbus_new_tcp("127.0.0.1", kPort)) {
    connected_ = eventually([&] { return modbus_connect(context_) == 0; }, 30);
  }
  ~ModbusClient() {
    modbus_close(context_);
    modbus_free(context_);
  }
  ModbusClient(const ModbusClient&) = delete;
  ModbusClient& operator=(const ModbusClient&) = delete;

  /// Returns once the controller has answered.
  bool write(int address, std::uint16_t value) {
    return connected_ && modbus_write_register(context_, address, value) == 1;
  }
  std::optional<std::uint16_t> read(int address) {
    std::uint16_t value = 0;
    return connected_ && modbus_read_registers(context_, address, 1, &value) == 1 ? std::optional(value) : std::nullopt;
  }

 private:
  modbus_t* context_;
  bool connected_ = false;
};

}  // namespace tesmar::test
