// Modbus RTU, as slave 1 on one of the serial ports of the I/O configuration.
#include <poll.h>

#include <cerrno>
#include <cstdio>

#include "controller/core/clock.h"
#include "controller/core/main_messages.h"
#include "controller/devices/io/io.h"
#include "controller/fieldbus/frame_server.h"
#include "controller/fieldbus/modbus/modbus_slave.h"
#include "controller/platform/host.h"

namespace tesmar {
namespace {

constexpr int kSlaveId = 1;
constexpr std::uint32_t kTimeoutUs = 500'000;
constexpr std::uint64_t kReopenPauseMs = 2000;

void close_and_free(modbus_t* context) {
  modbus_close(context);
  modbus_free(context);
}

using Context = std::unique_ptr<modbus_t, decltype(&close_and_free)>;

bool check(bool succeeded, const char* complaint) {
  if (!succeeded) std::fprintf(stderr, "%s\n", complaint);
  return succeeded;
}

bool open_line(const Context& context) {
  if (!check(context != nullptr, "Unable to create the modbus RTU context") ||
      !check(modbus_set_slave(context.get(), kSlaveId) == 0, "Invalid slave id") ||
      !check(modbus_set_indication_timeout(context.get(), 0, kTimeoutUs) == 0,
             "modbus_set_indication_timeout failed") ||
      !check(modbus_set_response_timeout(context.get(), 0, kTimeoutUs) == 0, "modbus_set_response_timeout failed")) {
    return false;
  }
  if (modbus_connect(context.get()) == 0) return true;
  const char* reason = modbus_strerror(errno);
  return check(false, format_text("%06lld Connection failed: %s", sys_get_time_msec(), reason).c_str());
}

class RtuSlave : public ModbusSlave {
 public:
  explicit RtuSlave(const ModbusConfig& config) : config_(config) {}

  /// A serial line has no connection that could time out.
  modbus_info_t pass(int /*idle_timeout_ms*/) override {
    if (!context_) {
      open();
    } else if (pollfd line{modbus_get_socket(context_.get()), POLLIN, 0}; poll(&line, 1, 0) > 0) {
      serve_request();
    }
    return info_;
  }

 private:
  void open() {
    const std::uint64_t now_ms = sys_get_time_msec();
    if (attempt_ms_ && now_ms - *attempt_ms_ <= kReopenPauseMs) return;
    attempt_ms_ = now_ms;
    const std::optional<SerialPortConfig> port = io_get_serial_port(config_.serial_port);
    if (!port || port->serial.empty()) return;

    device_ = port->serial;
    context_.reset(modbus_new_rtu(platform::resolve_path(device_).c_str(), port->baud, static_cast<char>(port->parity),
                                  port->dbit, port->sbit));
    if (!open_line(context_)) return context_.reset();
    modbus_flush(context_.get());  // A command from before our time is no command.
  }

  void serve_request() {
    std::array<std::uint8_t, MODBUS_RTU_MAX_ADU_LENGTH> request;
    int size = modbus_receive(context_.get(), request.data());
    // It was for another slave, whose answer the library now expects, and skips.
    if (size == 0) size = modbus_receive(context_.get(), request.data());
    if (size < 0) modbus_flush(context_.get());
    if (size <= 0) return;

    if (info_.count == 0) kMainMessages.info(MainMessage::ModbusRtuConnected);
    info_.count = 1;
    info_.clients[0] = {modbus_get_socket(context_.get()), requests_.lap(), device_.view()};
    reply_from_banks(context_.get(), std::span(request).first(size), config_.start_register);
  }

  ModbusConfig config_;
  Context context_{nullptr, close_and_free};
  FixedText<16> device_;
  std::optional<std::uint64_t> attempt_ms_;
  IntervalTimer requests_;
  modbus_info_t info_;
};

}  // namespace

std::unique_ptr<ModbusSlave> make_rtu_slave(const ModbusConfig& config) { return std::make_unique<RtuSlave>(config); }

}  // namespace tesmar
