/// The two transports of the Modbus server, and the reply that they share. For the Modbus thread.
#pragma once

#include <modbus.h>

#include <memory>

#include "controller/fieldbus/bytes.h"
#include "controller/fieldbus/modbus/modbus_server.h"

namespace tesmar {

class ModbusSlave {
 public:
  virtual ~ModbusSlave() = default;

  /// Opens its port if need be, answers what has arrived and tells who is connected.
  virtual modbus_info_t pass(int idle_timeout_ms) = 0;
};

/// Neither opens anything before its first pass.
std::unique_ptr<ModbusSlave> make_tcp_slave(const ModbusConfig& config);
std::unique_ptr<ModbusSlave> make_rtu_slave(const ModbusConfig& config);

/// Answers a whole request from the register banks. False when the answer could not be sent.
bool reply_from_banks(modbus_t* context, ByteView request, int start_register);

}  // namespace tesmar
