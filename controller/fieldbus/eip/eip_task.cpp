#include "controller/fieldbus/eip/eip_task.h"

#include "controller/core/clock.h"
#include "controller/fieldbus/eip/encapsulation.h"
#include "controller/fieldbus/eip/udp_socket.h"
#include "controller/fieldbus/frame_server.h"
#include "controller/fieldbus/guarded.h"

namespace tesmar {
namespace {

/// Bounds a pass under a flood.
constexpr int kDatagramsPerPass = 256;

Ipv4Address address_of(std::string_view text) { return parse_ipv4(text).value_or(Ipv4Address{}); }

void for_each_datagram(eip::UdpSocket& socket, const auto& take) {
  for (int i = 0; i < kDatagramsPerPass; ++i) {
    const std::optional<eip::Datagram> datagram = socket.receive();
    if (!datagram) return;
    take(*datagram);
  }
}

class Adapter : private FrameServer {
 public:
  /// Connection identifiers start from the clock, so that a packet from before a restart is unlikely to match one.
  Adapter()
      : FrameServer("EtherNet/IP", eip::kFrameHeaderSize), device_(static_cast<std::uint32_t>(sys_get_time_us())) {}

  eip_info_t pass() {
    if (!bind(discovery_, eip::kEncapsulationPort) || !bind(io_, eip::kIoPort) ||
        !listen(ipv4_text(address_), eip::kEncapsulationPort)) {
      return {};
    }
    answer_discovery();
    exchange_cyclic_data();
    serve();
    return {.state = rpc_server_state_enum::Running,
            .count = static_cast<std::int32_t>(device_.connections().count()),
            .interval = passes_.lap()};
  }

 private:
  bool bind(eip::UdpSocket& socket, std::uint16_t port) {
    if (socket.bind({address_, port})) return true;
    report_closed_port(port);
    return false;
  }

  void answer_discovery() {
    for_each_datagram(discovery_, [this](const eip::Datagram& request) {
      const Ipv4Address own = address_ != Ipv4Address{} ? address_ : sys_sock_get_ip().value_or(address_);
      const Bytes reply = eip::answer_discovery(device_, request.bytes, own);
      if (!reply.empty()) discovery_.send({request.peer, reply});
    });
  }

  void exchange_cyclic_data() {
    const std::uint64_t now_us = sys_get_time_us();
    for_each_datagram(io_, [&](const eip::Datagram& datagram) { device_.connections().consume(datagram, now_us); });
    for (const eip::Datagram& datagram : device_.connections().produce(now_us)) io_.send(datagram);
  }

  std::optional<std::size_t> frame_size(ByteView header) const override { return eip::frame_size(header); }

  void connected(std::size_t slot) override {
    sessions_[slot] = {.handle = static_cast<std::uint32_t>(slot + 1),
                       .own_address = address_of(socket(slot).local.address),
                       .scanner = address_of(socket(slot).peer.address)};
  }

  bool answer(std::size_t slot, ByteView frame) override {
    const std::optional<Bytes> reply = sessions_[slot].answer(device_, frame, sys_get_time_us());
    return reply && send(slot, *reply);
  }

  /// Cyclic connections outlive the session that opened them.
  void disconnected(std::size_t /*slot*/) override {}

  Ipv4Address address_ = address_of(platform::listen_address());
  eip::Device device_;
  std::array<eip::Session, kMaxClients> sessions_;
  eip::UdpSocket discovery_, io_;
  IntervalTimer passes_;
};

Guarded<EipConfig> g_config;
Guarded<eip_info_t> g_info;
std::optional<Adapter> g_adapter;

}  // namespace

void eip_task_init() {
  g_config.store({});
  g_info.store({});
  g_adapter.reset();
}

void eip_task_loop() {
  if (g_config.load().enabled == 0) {
    g_adapter.reset();
  } else if (!g_adapter) {
    g_adapter.emplace();
  }
  g_info.store(g_adapter ? g_adapter->pass() : eip_info_t{});
}

void eip_task_exit() { g_adapter.reset(); }

void eip_task_set_config(const register_cfg_t& cfg) { g_config.store(cfg.eip); }

eip_info_t eip_task_get_info() { return g_info.load(); }

}  // namespace tesmar
