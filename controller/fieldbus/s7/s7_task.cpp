#include "controller/fieldbus/s7/s7_task.h"

#include <sys/socket.h>

#include "controller/fieldbus/fieldbus_messages.h"
#include "controller/fieldbus/frame_server.h"
#include "controller/fieldbus/guarded.h"
#include "controller/fieldbus/s7/session.h"

namespace tesmar {
namespace {

constexpr int kPort = 102;

rpc_socket_address to_socket_address(const SocketEndpoint& peer) {
  return {.family = AF_INET,
          .port = {static_cast<std::uint8_t>(peer.port >> 8), static_cast<std::uint8_t>(peer.port)},
          .address = parse_ipv4(peer.address).value_or(Ipv4Address{})};
}

class S7Server : private FrameServer {
 public:
  explicit S7Server(std::string_view host) : FrameServer("S7", s7::kFrameHeaderSize), host_(host) {}

  std::string_view host() const { return host_; }

  s7_info_t pass() {
    if (!listen(host_, kPort)) return {.state = rpc_server_state_enum::Error};
    serve();
    s7_info_t info{.state = rpc_server_state_enum::Running, .interval = passes_.lap()};
    for (std::size_t slot = 0; slot < kMaxClients; ++slot) {
      if (socket(slot).is_open()) info.clients[info.count++] = to_socket_address(socket(slot).peer);
    }
    return info;
  }

 private:
  std::optional<std::size_t> frame_size(ByteView header) const override { return s7::frame_size(header); }

  void connected(std::size_t slot) override {
    sessions_[slot] = {};
    kFieldbusMessages.info(FieldbusMessage::ClientConnected, socket(slot).peer.address);
  }

  bool answer(std::size_t slot, ByteView frame) override {
    const std::optional<Bytes> reply = sessions_[slot].answer(frame);
    return reply && send(slot, *reply);
  }

  void disconnected(std::size_t slot) override {
    kFieldbusMessages.info(FieldbusMessage::ClientClosed, socket(slot).peer.address);
  }

  FixedText<16> host_;
  std::array<s7::Session, kMaxClients> sessions_;
  IntervalTimer passes_;
};

Guarded<S7Config> g_config;
Guarded<s7_info_t> g_info;
std::optional<S7Server> g_server;

}  // namespace

void s7_task_init() {
  g_config.store({});
  g_info.store({});
  g_server.reset();
}

void s7_task_loop() {
  const S7Config config = g_config.load();
  if (config.enabled == 0) {
    g_server.reset();
  } else if (!g_server || config.host != g_server->host()) {
    g_server.emplace(config.host);
  }
  g_info.store(g_server ? g_server->pass() : s7_info_t{});
}

void s7_task_exit() { g_server.reset(); }

void s7_task_set_config(const register_cfg_t& cfg) { g_config.store(cfg.s7); }

s7_info_t s7_task_get_info() { return g_info.load(); }

}  // namespace tesmar
