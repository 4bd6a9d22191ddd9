// Modbus TCP. The frames are gathered here, because the library would wait for the rest of a torn one while the other
// clients go unserved.
#include <cstdio>

#include "controller/core/clock.h"
#include "controller/core/main_messages.h"
#include "controller/core/numbers.h"
#include "controller/fieldbus/frame_server.h"
#include "controller/fieldbus/modbus/modbus_slave.h"

namespace tesmar {
namespace {

/// Transaction, protocol, length and unit. The length counts from the unit on.
constexpr std::size_t kHeaderSize = 7;
/// A longer time-out never fires.
constexpr int kLongestTimeoutMs = 999'999;

/// Whether a request has exactly the fields that its function reads. An unknown function reads none.
bool is_complete(ByteView request) {
  BigEndianReader fields(request);
  switch (fields.u8()) {
    case MODBUS_FC_READ_COILS:
    case MODBUS_FC_READ_DISCRETE_INPUTS:
    case MODBUS_FC_READ_HOLDING_REGISTERS:
    case MODBUS_FC_READ_INPUT_REGISTERS:
    case MODBUS_FC_WRITE_SINGLE_COIL:
    case MODBUS_FC_WRITE_SINGLE_REGISTER: fields.skip(4); break;
    case MODBUS_FC_MASK_WRITE_REGISTER: fields.skip(6); break;
    case MODBUS_FC_WRITE_AND_READ_REGISTERS: fields.skip(4); [[fallthrough]];
    case MODBUS_FC_WRITE_MULTIPLE_COILS:
    case MODBUS_FC_WRITE_MULTIPLE_REGISTERS:
      fields.skip(4);
      fields.skip(fields.u8());
      break;
    default: return fields.ok();
  }
  return fields.finished();
}

class TcpSlave : public ModbusSlave, private FrameServer {
 public:
  explicit TcpSlave(const ModbusConfig& config) : FrameServer("Modbus", kHeaderSize), config_(config) {}

  modbus_info_t pass(int idle_timeout_ms) override {
    modbus_info_t info;
    if (!(context_ || create_context()) || !listen("0.0.0.0", config_.port)) return info;
    serve();
    for (std::size_t slot = 0; slot < kMaxClients; ++slot) {
      const sys_sock_t& client = socket(slot);
      if (!client.is_open()) continue;
      if (is_idle(slot, idle_timeout_ms)) {
        kMainMessages.info(MainMessage::ModbusTimedOut, client.peer.address);
        close(slot);
      } else {
        info.clients[info.count++] = {client.fd.get(), timings_[slot].interval_ms, client.peer.address.view()};
      }
    }
    return info;
  }

 private:
  struct Timing {
    std::uint64_t last_ms = 0;  ///< Of the last request, or of the connection.
    std::int32_t interval_ms = 0;
  };

  /// It only ever borrows a client's socket.
  bool create_context() {
    context_.reset(modbus_new_tcp(nullptr, config_.port));
    if (!context_) std::fputs("Unable to create the modbus TCP context\n", stderr);
    // This is how long the library sleeps before it refuses a function or a count.
    return context_ && modbus_set_response_timeout(context_.get(), 0, 1) == 0;
  }

  bool is_idle(std::size_t slot, int timeout_ms) const {
    return timeout_ms > 0 && timeout_ms <= kLongestTimeoutMs &&
           std::cmp_greater_equal(sys_get_time_msec() - timings_[slot].last_ms, timeout_ms);
  }

  std::optional<std::size_t> frame_size(ByteView header) const override {
    BigEndianReader fields(header);
    fields.skip(2);
    const bool is_modbus = fields.u16() == 0;
    const std::size_t size = kHeaderSize - 1 + fields.u16();
    return is_modbus && size <= MODBUS_TCP_MAX_ADU_LENGTH ? std::optional(size) : std::nullopt;
  }

  void connected(std::size_t slot) override {
    timings_[slot] = {.last_ms = sys_get_time_msec()};
    kMainMessages.info(MainMessage::ModbusConnected, socket(slot).peer.address);
  }

  bool answer(std::size_t slot, ByteView frame) override {
    if (!is_complete(frame.subspan(kHeaderSize))) return false;
    const std::uint64_t now_ms = sys_get_time_msec();
    timings_[slot] = {now_ms, saturate<std::int32_t>(now_ms - timings_[slot].last_ms)};
    modbus_set_socket(context_.get(), socket(slot).fd.get());
    return reply_from_banks(context_.get(), frame, config_.start_register);
  }

  void disconnected(std::size_t slot) override {
    kMainMessages.info(MainMessage::ModbusClosed, socket(slot).peer.address);
  }

  ModbusConfig config_;
  std::unique_ptr<modbus_t, decltype(&modbus_free)> context_{nullptr, modbus_free};
  std::array<Timing, kMaxClients> timings_{};
};

}  // namespace

std::unique_ptr<ModbusSlave> make_tcp_slave(const ModbusConfig& config) { return std::make_unique<TcpSlave>(config); }

}  // namespace tesmar
