#include "controller/packages/welding/welder/can_link.h"

#include "controller/core/clock.h"
#include "controller/core/numbers.h"
#include "controller/core/socket.h"
#include "controller/packages/welding/aw_messages.h"
#include "controller/packages/welding/welder/can_frames.h"

namespace tesmar {
namespace {

constexpr const char* kInterface = "can0";
constexpr std::size_t kShortestAddress = std::string_view("1.2.3.4").size();
constexpr std::size_t kFlushChunk = 20 * sizeof(CanGatewayFrame);

std::nullptr_t refuse(const char* reason) {
  kAwMessages.warning(AwMsg::CanWelder, reason);
  return nullptr;
}

class PortLink final : public CanLink {
 public:
  static std::unique_ptr<CanLink> open(aw_protocol protocol) {
    auto link = std::make_unique<PortLink>();
    if (!sys_can_open(link->bus_, kInterface)) return nullptr;
    kAwMessages.info(AwMsg::CanWelder, "raw connected");
    if (protocol == aw_protocol::Megmeet) sys_can_set_filters(link->bus_, megmeet::kFilters);
    if (protocol == aw_protocol::Aotai) sys_can_set_filters(link->bus_, aotai::kFilters);
    return link;
  }

  bool send(const sys_can_frame_t& frame) override {
    return sys_can_send(bus_, {frame.info, frame.id | kCanExtendedFlag, frame.data});
  }

  std::optional<sys_can_frame_t> receive() override {
    sys_can_frame_t frame;
    if (sys_can_recv(bus_, frame) != CanReception::Frame) return std::nullopt;
    frame.id &= kCanIdMask;
    return frame;
  }

 private:
  CanBus bus_;
};

class GatewayLink final : public CanLink {
 public:
  static std::unique_ptr<CanLink> open(const rpc_aw_welderdata_t& welder) {
    if (welder.host.view().size() < kShortestAddress) return refuse("invalid host");
    if (welder.port <= 0 || !std::in_range<std::uint16_t>(welder.port)) return refuse("invalid port");

    auto link = std::make_unique<GatewayLink>();
    link->timeout_ms_ = std::max(welder.timeout, 0);
    sys_sock_t& socket = link->socket_;
    if (!sys_sock_creat(socket)) return refuse("Socket creation error");
    if (!sys_sock_set_nonblock(socket, true) || !sys_sock_set_low_delay(socket)) {
      return refuse("failed to set ipv4 options");
    }
    if (!sys_sock_connect(socket, welder.host.view(), static_cast<std::uint16_t>(welder.port)) ||
        !link->await(SocketWait::Writable) || sys_sock_connect_state(socket) != ConnectState::Connected) {
      return nullptr;
    }
    kAwMessages.info(AwMsg::CanWelder, "socket connected");
    return link;
  }

  ~GatewayLink() override { sys_sock_close(socket_); }

  bool send(const sys_can_frame_t& frame) override {
    const CanGatewayFrame bytes = sys_can_encode_frame(frame);
    return sys_sock_send(socket_, bytes) == bytes.size();
  }

  std::optional<sys_can_frame_t> receive() override {
    CanGatewayFrame bytes;
    for (std::span<std::byte> missing = bytes; !missing.empty();) {
      const std::optional<SocketReadiness> ready = await(SocketWait::Readable);
      if (ready && !ready->readable) {
        flush();
        return std::nullopt;
      }
      const std::size_t count = ready ? sys_sock_recv(socket_, missing).value_or(0) : 0;
      broken_ = count == 0;
      if (broken_) return std::nullopt;
      missing = missing.subspan(count);
    }
    return sys_can_decode_frame(bytes);
  }

  bool is_broken() const override { return broken_; }

 private:
  std::optional<SocketReadiness> await(SocketWait wait) { return sys_sock_select(socket_, wait, timeout_ms_ * 1000); }

  /// Lets a late answer arrive and throws it away, so that the next one starts on a frame's first byte.
  void flush() {
    sys_sleep_ms(timeout_ms_);
    kAwMessages.info(AwMsg::CanWelder, "can_tcp_flush");
    std::array<std::byte, kFlushChunk> chunk;
    while (sys_sock_recv(socket_, chunk) == chunk.size()) {
    }
  }

  sys_sock_t socket_;
  std::int64_t timeout_ms_ = 0;
  bool broken_ = false;
};

}  // namespace

std::unique_ptr<CanLink> CanLink::connect(const rpc_aw_welderdata_t& welder) {
  return welder.comm_type == aw_comm_type::CanGateway ? GatewayLink::open(welder) : PortLink::open(welder.protocol);
}

}  // namespace tesmar
