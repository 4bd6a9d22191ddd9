#include "controller/fieldbus/frame_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

#include "controller/core/clock.h"
#include "controller/core/main_messages.h"
#include "controller/core/numbers.h"

namespace tesmar {
namespace {

/// From the first byte of a frame to its last.
constexpr std::uint64_t kFrameTimeoutMs = 3000;
/// A frame takes two. The limit keeps a client that floods the server from starving the others.
constexpr int kReadsPerPass = 32;

/// A peer that has lost its power or its cable would otherwise keep its slot for ever. This frees it within a minute.
void watch_for_dead_peer(const sys_sock_t& socket) {
  const auto set = [&](int level, int option, int value) {
    setsockopt(socket.fd.get(), level, option, &value, sizeof value);
  };
  set(SOL_SOCKET, SO_KEEPALIVE, 1);
  set(IPPROTO_TCP, TCP_KEEPIDLE, 30);
  set(IPPROTO_TCP, TCP_KEEPINTVL, 10);
  set(IPPROTO_TCP, TCP_KEEPCNT, 3);
}

}  // namespace

bool FrameServer::listen(std::string_view address, int port) {
  if (listener_.is_open()) return true;
  if (parse_ipv4(address) && std::in_range<std::uint16_t>(port) && sys_sock_creat(listener_) &&
      sys_sock_set_reuse_addr(listener_, true) && sys_sock_set_nonblock(listener_, true) &&
      sys_sock_bind(listener_, address, static_cast<std::uint16_t>(port)) && sys_sock_listen(listener_, kMaxClients)) {
    return true;
  }
  sys_sock_close(listener_);
  report_closed_port(port);
  return false;
}

void FrameServer::report_closed_port(int port) {
  if (!std::exchange(failure_reported_, true)) kMainMessages.warning(MainMessage::PortNotOpened, protocol_, port);
}

void FrameServer::serve() {
  for (std::size_t slot = 0; slot < kMaxClients; ++slot) {
    if (!socket(slot).is_open() || serve_client(slot)) continue;
    disconnected(slot);
    close(slot);
  }
  accept_clients();
}

/// Reads no further than the end of the current frame, so what follows stays in the socket.
bool FrameServer::serve_client(std::size_t slot) {
  Client& client = clients_[slot];
  for (int reads = 0; reads < kReadsPerPass; ++reads) {
    const std::optional<SocketReadiness> ready = sys_sock_select(client.socket, SocketWait::Readable);
    if (!ready) return false;
    if (!ready->readable) break;

    const std::size_t held = client.frame.size();
    if (held == 0) client.frame_start_ms = sys_get_time_msec();
    client.frame.resize(held < header_size_ ? header_size_ : *frame_size(client.frame));
    const std::size_t received =
        sys_sock_recv(client.socket, std::as_writable_bytes(std::span(client.frame).subspan(held))).value_or(0);
    if (received == 0) return false;
    client.frame.resize(held + received);
    if (client.frame.size() < header_size_) continue;

    const std::optional<std::size_t> size = frame_size(client.frame);
    if (!size || *size < header_size_) return false;
    if (client.frame.size() < *size) continue;
    if (!answer(slot, client.frame)) return false;
    client.frame.clear();
  }
  return client.frame.empty() || sys_get_time_msec() - client.frame_start_ms < kFrameTimeoutMs;
}

void FrameServer::accept_clients() {
  for (std::size_t accepted = 0; accepted < kMaxClients; ++accepted) {
    sys_sock_t newcomer;
    if (!sys_sock_accept(listener_, newcomer)) return;
    const auto free = std::ranges::find_if(clients_, [](const Client& client) { return !client.socket.is_open(); });
    if (free == clients_.end()) continue;
    watch_for_dead_peer(newcomer);
    free->socket = std::move(newcomer);
    connected(static_cast<std::size_t>(free - clients_.begin()));
  }
}

bool FrameServer::send(std::size_t slot, ByteView frame) {
  return frame.empty() || sys_sock_send(clients_[slot].socket, std::as_bytes(frame)) == frame.size();
}

std::int32_t IntervalTimer::lap() {
  const std::uint64_t now_ms = sys_get_time_msec();
  const std::uint64_t last_ms = std::exchange(last_ms_, now_ms);
  return last_ms == 0 ? 0 : saturate<std::int32_t>(now_ms - last_ms);
}

}  // namespace tesmar
