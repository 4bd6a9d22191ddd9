#include "controller/devices/modbus_master.h"

#include <modbus.h>

#include <cerrno>
#include <cstdio>

#include "controller/platform/host.h"

namespace tesmar {
namespace {

constexpr int kDefaultTimeoutMs = 500;
static_assert(ModbusMaster::kMaxRegisters == MODBUS_MAX_WRITE_REGISTERS);

ModbusOutcome outcome_of(int transferred) {
  if (transferred >= 0) return ModbusOutcome::Done;
  // The two exceptions beyond these come from a gateway that cannot reach the device.
  return errno >= EMBXILFUN && errno <= EMBXMEMPAR ? ModbusOutcome::Refused : ModbusOutcome::LinkFailed;
}

template <typename Setter>
bool set_timeout(_modbus* context, Setter setter, int timeout_ms, const char* failure) {
  if (timeout_ms == 0) timeout_ms = kDefaultTimeoutMs;
  const bool accepted = timeout_ms > 0 && setter(context, timeout_ms / 1000, timeout_ms % 1000 * 1000) == 0;
  if (!accepted) std::fputs(failure, stderr);
  return accepted;
}

}  // namespace

void ModbusMaster::CloseAndFree::operator()(modbus_t* context) const {
  modbus_close(context);
  modbus_free(context);
}

std::optional<ModbusMaster> ModbusMaster::tcp(std::string_view host, int port, int timeout_ms) {
  ModbusMaster master(modbus_new_tcp(std::string(host).c_str(), port));
  if (!master.context_ || !master.set_timeouts(timeout_ms)) return std::nullopt;
  return master;
}

std::optional<ModbusMaster> ModbusMaster::rtu(const std::optional<SerialPortConfig>& port, int slave, int timeout_ms) {
  if (!port || port->serial.empty()) return std::nullopt;
  const std::string device = platform::resolve_path(port->serial);
  ModbusMaster master(
      modbus_new_rtu(device.c_str(), port->baud, static_cast<char>(port->parity), port->dbit, port->sbit));
  if (!master.context_ || modbus_set_slave(master.context_.get(), slave) != 0 || !master.set_timeouts(timeout_ms)) {
    return std::nullopt;
  }
  return master;
}

bool ModbusMaster::set_timeouts(int timeout_ms) {
  return set_timeout(context_.get(), modbus_set_indication_timeout, timeout_ms,
                     "modbus_set_indication_timeout failed\n") &&
         set_timeout(context_.get(), modbus_set_response_timeout, timeout_ms, "modbus_set_response_timeout failed\n");
}

bool ModbusMaster::set_byte_timeout(int timeout_ms) {
  return set_timeout(context_.get(), modbus_set_byte_timeout, timeout_ms, "modbus_set_byte_timeout failed\n");
}

bool ModbusMaster::connect() {
  if (modbus_connect(context_.get()) != 0) return false;
  modbus_flush(context_.get());  // A serial line may still hold the late answer to an old request.
  return true;
}

void ModbusMaster::close() { modbus_close(context_.get()); }

ModbusOutcome ModbusMaster::read(int address, std::span<std::uint16_t> values) {
  return outcome_of(modbus_read_registers(context_.get(), address, static_cast<int>(values.size()), values.data()));
}

ModbusOutcome ModbusMaster::write(int address, std::span<const std::uint16_t> values) {
  return outcome_of(modbus_write_registers(context_.get(), address, static_cast<int>(values.size()), values.data()));
}

ModbusOutcome ModbusMaster::write_single(int address, std::uint16_t value) {
  return outcome_of(modbus_write_register(context_.get(), address, value));
}

}  // namespace tesmar
