#include "controller/devices/io/io_data.h"

#include <modbus.h>

#include <algorithm>
#include <cstdio>

#include "controller/core/clock.h"
#include "controller/devices/io/register_block.h"
#include "controller/platform/host.h"

namespace tesmar {
namespace {

/// A device that accepts connections only to drop them is not tried more often than this.
constexpr std::int64_t kReconnectPauseMs = 1000;
constexpr int kDefaultRtuTimeoutMs = 500;
/// Fits into one request either way.
constexpr int kRegistersPerTransfer = MODBUS_MAX_WRITE_REGISTERS;

struct CloseAndFree {
  void operator()(modbus_t* context) const {
    modbus_close(context);
    modbus_free(context);
  }
};
using Context = std::unique_ptr<modbus_t, CloseAndFree>;

std::int64_t now_ms() { return static_cast<std::int64_t>(sys_get_time_msec()); }

bool set_timeouts(modbus_t* context, int timeout_ms) {
  const auto set = [&](auto setter, const char* failure) {
    const bool accepted = timeout_ms > 0 && setter(context, timeout_ms / 1000, timeout_ms % 1000 * 1000) == 0;
    if (!accepted) std::fputs(failure, stderr);
    return accepted;
  };
  return set(modbus_set_indication_timeout, "modbus_set_indication_timeout failed\n") &&
         set(modbus_set_response_timeout, "modbus_set_response_timeout failed\n");
}

Context make_context(const ModbusBoard& board) {
  const IoBoardConfig& config = board.config;
  if (config.comm_type == BoardKind::ModbusTcp) return Context(modbus_new_tcp(config.host.c_str(), config.port));

  if (!board.serial_port || board.serial_port->serial.empty()) return nullptr;
  const SerialPortConfig& port = *board.serial_port;
  const std::string device = platform::resolve_path(port.serial);
  Context context(modbus_new_rtu(device.c_str(), port.baud, static_cast<char>(port.parity), port.dbit, port.sbit));
  const bool usable = context && modbus_set_slave(context.get(), config.slave) == 0 &&
                      set_timeouts(context.get(), config.scan_rate != 0 ? config.scan_rate : kDefaultRtuTimeoutMs);
  return usable ? std::move(context) : nullptr;
}

class Connection {
 public:
  Connection(const ModbusBoard& board, Context context)
      : config_(board.config), image_(board.image), context_(std::move(context)) {}

  void connect() {
    image_->online = modbus_connect(context_.get()) == 0;
    if (!image_->online) return;
    connected_ms_ = now_ms();
    modbus_flush(context_.get());  // A serial line may still hold the late answer to an old request.
  }

  void disconnect() {
    image_->online = false;
    modbus_close(context_.get());
  }

  void serve(std::int64_t now) {
    if (!image_->online) {
      if (!connected_ms_ || now - *connected_ms_ > kReconnectPauseMs) connect();
    } else if (!polled_ms_ || now - *polled_ms_ > config_.scan_rate) {
      polled_ms_ = now;
      if (!std::ranges::all_of(kPinKinds, [this](PinKind kind) { return transfer(kind); })) disconnect();
    }
  }

 private:
  /// Moves as much of the kind's registers as lies inside the image.
  bool transfer(PinKind kind) {
    const RegisterBlock block(config_, kind);
    const auto clip = [&](std::int64_t address) {
      return static_cast<int>(std::clamp<std::int64_t>(address, 0, std::ssize(image_->registers)));
    };
    const bool inputs = kind == PinKind::Di || kind == PinKind::Ai;
    const int end = clip(block.end_register());
    for (int address = clip(block.first_register()); address < end; address += kRegistersPerTransfer) {
      const int count = std::min(end - address, kRegistersPerTransfer);
      if (!(inputs ? read(address, count) : write(address, count))) return false;
    }
    return true;
  }

  bool read(int address, int count) {
    std::array<std::uint16_t, kRegistersPerTransfer> words;
    if (modbus_read_registers(context_.get(), address, count, words.data()) != count) return false;
    const std::lock_guard lock(image_->mutex);
    std::copy_n(words.begin(), count, image_->registers.begin() + address);
    return true;
  }

  bool write(int address, int count) {
    std::array<std::uint16_t, kRegistersPerTransfer> words;
    {
      const std::lock_guard lock(image_->mutex);
      std::copy_n(image_->registers.begin() + address, count, words.begin());
    }
    return modbus_write_registers(context_.get(), address, count, words.data()) == count;
  }

  IoBoardConfig config_;
  std::shared_ptr<ModbusImage> image_;
  Context context_;
  std::optional<std::int64_t> connected_ms_;
  std::optional<std::int64_t> polled_ms_;
};

sys_mutex_t g_mutex;
std::vector<Connection> g_connections;

void drop_connections() {
  for (Connection& connection : g_connections) connection.disconnect();
  g_connections.clear();
}

}  // namespace

void io_data_connect(const std::vector<ModbusBoard>& boards) {
  const std::lock_guard lock(g_mutex);
  drop_connections();
  for (const ModbusBoard& board : boards) {
    if (Context context = make_context(board)) g_connections.emplace_back(board, std::move(context)).connect();
  }
}

void io_data_disconnect() {
  const std::lock_guard lock(g_mutex);
  drop_connections();
}

void io_data_loop() {
  const std::lock_guard lock(g_mutex);
  const std::int64_t now = now_ms();
  for (Connection& connection : g_connections) connection.serve(now);
}

}  // namespace tesmar
