#include "controller/core/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/ip.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <bit>
#include <cerrno>

#include "controller/core/format.h"

namespace tesmar {
namespace {

sockaddr_in socket_address(Ipv4Address address, std::uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = std::bit_cast<in_addr>(address)};
}

SocketEndpoint endpoint(const sockaddr_in& address) {
  return {ipv4_text(std::bit_cast<Ipv4Address>(address.sin_addr)).view(), ntohs(address.sin_port)};
}

sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

void note_local_endpoint(sys_sock_t& socket) {
  sockaddr_in local{};
  socklen_t size = sizeof local;
  if (getsockname(socket.fd.get(), generic(local), &size) == 0) socket.local = endpoint(local);
}

bool set_option(sys_sock_t& socket, int level, int option, int value) {
  return setsockopt(socket.fd.get(), level, option, &value, sizeof value) == 0;
}

std::optional<std::size_t> transferred(ssize_t result) {
  if (result >= 0) return result;
  if (errno == EINTR || errno == EAGAIN || errno == EINPROGRESS) return 0;
  return std::nullopt;
}

}  // namespace

bool sys_sock_creat(sys_sock_t& socket) {
  if (socket.is_open()) return false;
  socket = {.fd = FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))};
  set_option(socket, IPPROTO_TCP, TCP_NODELAY, 1);
  return socket.is_open();
}

void sys_sock_close(sys_sock_t& socket) {
  if (socket.is_open()) shutdown(socket.fd.get(), SHUT_RDWR);
  socket = {};
}

bool sys_sock_set_nonblock(sys_sock_t& socket, bool on) {
  const int flags = fcntl(socket.fd.get(), F_GETFL);
  return flags >= 0 && fcntl(socket.fd.get(), F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK) == 0;
}

bool sys_sock_set_reuse_addr(sys_sock_t& socket, bool on) { return set_option(socket, SOL_SOCKET, SO_REUSEADDR, on); }

bool sys_sock_set_low_delay(sys_sock_t& socket) {
  return set_option(socket, IPPROTO_TCP, TCP_NODELAY, 1) && set_option(socket, IPPROTO_IP, IP_TOS, IPTOS_LOWDELAY);
}

bool sys_sock_bind(sys_sock_t& socket, std::string_view address, std::uint16_t port) {
  std::optional<Ipv4Address> parsed = parse_ipv4(address);
  if (!parsed || *parsed == Ipv4Address{}) parsed = parse_ipv4(platform::listen_address());
  if (!parsed) return false;
  sockaddr_in local = socket_address(*parsed, port);
  if (bind(socket.fd.get(), generic(local), sizeof local) != 0) return false;
  note_local_endpoint(socket);
  return true;
}

bool sys_sock_listen(sys_sock_t& socket, int backlog) { return listen(socket.fd.get(), backlog) == 0; }

bool sys_sock_accept(sys_sock_t& listener, sys_sock_t& client) {
  if (client.is_open()) return false;
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  FileDescriptor accepted(accept4(listener.fd.get(), generic(peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC));
  if (!accepted) return false;
  client = {.fd = std::move(accepted), .peer = endpoint(peer)};
  set_option(client, IPPROTO_TCP, TCP_NODELAY, 1);
  note_local_endpoint(client);
  return true;
}

bool sys_sock_connect(sys_sock_t& socket, std::string_view address, std::uint16_t port) {
  const std::optional<Ipv4Address> parsed = parse_ipv4(address);
  if (!parsed) return false;
  sockaddr_in peer = socket_address(*parsed, port);
  if (connect(socket.fd.get(), generic(peer), sizeof peer) != 0 && errno != EINPROGRESS) return false;
  socket.peer = endpoint(peer);
  set_option(socket, IPPROTO_TCP, TCP_NODELAY, 1);
  note_local_endpoint(socket);
  return true;
}

ConnectState sys_sock_connect_state(sys_sock_t& socket) {
  const auto ready = sys_sock_select(socket, SocketWait::Writable);
  if (!ready) return ConnectState::Failed;
  if (!ready->writable) return ConnectState::Pending;
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  return getpeername(socket.fd.get(), generic(peer), &size) == 0 ? ConnectState::Connected : ConnectState::Failed;
}

std::optional<SocketReadiness> sys_sock_select(sys_sock_t& socket, SocketWait wait, std::int64_t timeout_us) {
  if (!socket.is_open()) return std::nullopt;
  SocketWatch watch{&socket, wait};
  sys_sock_select_any({&watch, 1}, timeout_us);
  return watch.ready;
}

void sys_sock_select_any(std::span<SocketWatch> watches, std::int64_t timeout_us) {
  std::array<pollfd, kMaxWatchedSockets> probes{};
  const std::size_t count = std::min(watches.size(), probes.size());
  for (std::size_t i = 0; i < count; ++i) {
    const SocketWait wait = watches[i].wait;
    probes[i] = {.fd = watches[i].socket ? watches[i].socket->fd.get() : -1, .events = POLLPRI};
    if (wait == SocketWait::Readable || wait == SocketWait::Either) probes[i].events |= POLLIN;
    if (wait == SocketWait::Writable || wait == SocketWait::Either) probes[i].events |= POLLOUT;
  }
  const timespec timeout{.tv_sec = static_cast<time_t>(timeout_us / 1'000'000),
                         .tv_nsec = static_cast<long>(timeout_us % 1'000'000 * 1000)};
  const bool failed = ppoll(probes.data(), count, timeout_us < 0 ? nullptr : &timeout, nullptr) < 0 && errno != EINTR;
  for (std::size_t i = 0; i < count; ++i) {
    const short events = probes[i].revents;
    watches[i].ready.reset();
    if (failed || probes[i].fd < 0 || (events & (POLLERR | POLLPRI | POLLNVAL))) continue;
    watches[i].ready = {.readable = (events & POLLIN) != 0, .writable = (events & POLLOUT) != 0};
  }
}

std::optional<std::size_t> sys_sock_send(sys_sock_t& socket, std::span<const std::byte> data) {
  return transferred(send(socket.fd.get(), data.data(), data.size(), MSG_NOSIGNAL));
}

std::optional<std::size_t> sys_sock_recv(sys_sock_t& socket, std::span<std::byte> buffer) {
  return transferred(recv(socket.fd.get(), buffer.data(), buffer.size(), 0));
}

std::optional<Ipv4Address> parse_ipv4(std::string_view text) {
  FixedText<INET_ADDRSTRLEN> terminated;
  Ipv4Address address;
  if (!terminated.assign(text) || inet_pton(AF_INET, terminated.c_str(), address.data()) != 1) return std::nullopt;
  return address;
}

FixedText<16> ipv4_text(Ipv4Address address) {
  return format_text<16>("%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
}

std::optional<Ipv4Address> sys_sock_get_ip() { return platform::interface_address("eth1"); }

}  // namespace tesmar
