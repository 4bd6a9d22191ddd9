#include "controller/devices/io/io_data.h"

#include <algorithm>

#include "controller/core/clock.h"
#include "controller/devices/io/register_block.h"
#include "controller/devices/modbus_master.h"

namespace tesmar {
namespace {

/// A device that accepts connections only to drop them is not tried more often than this.
constexpr std::int64_t kReconnectPauseMs = 1000;

std::int64_t now_ms() { return static_cast<std::int64_t>(sys_get_time_msec()); }

std::optional<ModbusMaster> make_master(const ModbusBoard& board) {
  const IoBoardConfig& config = board.config;
  if (config.comm_type == BoardKind::ModbusTcp) return ModbusMaster::tcp(config.host, config.port);
  return ModbusMaster::rtu(board.serial_port, config.slave, config.scan_rate);
}

class Connection {
 public:
  Connection(const ModbusBoard& board, ModbusMaster master)
      : config_(board.config), image_(board.image), master_(std::move(master)) {}

  void connect() {
    image_->online = master_.connect();
    if (image_->online) connected_ms_ = now_ms();
  }

  void disconnect() {
    image_->online = false;
    master_.close();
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
    for (int address = clip(block.first_register()); address < end; address += ModbusMaster::kMaxRegisters) {
      const int count = std::min(end - address, ModbusMaster::kMaxRegisters);
      if (!(inputs ? read(address, count) : write(address, count))) return false;
    }
    return true;
  }

  bool read(int address, int count) {
    std::array<std::uint16_t, ModbusMaster::kMaxRegisters> words;
    if (master_.read(address, std::span(words).first(count)) != ModbusOutcome::Done) return false;
    const std::lock_guard lock(image_->mutex);
    std::copy_n(words.begin(), count, image_->registers.begin() + address);
    return true;
  }

  bool write(int address, int count) {
    std::array<std::uint16_t, ModbusMaster::kMaxRegisters> words;
    {
      const std::lock_guard lock(image_->mutex);
      std::copy_n(image_->registers.begin() + address, count, words.begin());
    }
    return master_.write(address, std::span(words).first(count)) == ModbusOutcome::Done;
  }

  IoBoardConfig config_;
  std::shared_ptr<ModbusImage> image_;
  ModbusMaster master_;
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
    if (auto master = make_master(board)) g_connections.emplace_back(board, std::move(*master)).connect();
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
