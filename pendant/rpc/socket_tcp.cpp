#include "pendant/rpc/socket_tcp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>

namespace {

constexpr std::size_t kScrambledChunk = 1024;

/// An IPv4 address in the form that the socket calls take.
struct NativeAddress {
  sockaddr_in address{};
  socklen_t size = sizeof address;

  /// Leaves "any address" in place, and answers false, when `host` is no address.
  bool set(const std::string& host, std::uint16_t port) {
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    return inet_pton(AF_INET, host.c_str(), &address.sin_addr) == 1;
  }

  SocketTcp::Address text() const {
    char host[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &address.sin_addr, host, sizeof host);
    return {host, ntohs(address.sin_port)};
  }

  sockaddr* get() { return reinterpret_cast<sockaddr*>(&address); }
};

bool setOption(int descriptor, int level, int option, bool on) {
  const int value = on;
  return setsockopt(descriptor, level, option, &value, sizeof value) == 0;
}

std::byte swapNibbles(std::byte value) { return std::byte{std::rotl(std::to_integer<std::uint8_t>(value), 4)}; }

}  // namespace

bool SocketTcp::Creat() {
  Close();
  m_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The peer answers only a whole frame, so holding back the last piece of one could only add delay.
  if (isOpen()) setOption(m_descriptor, IPPROTO_TCP, TCP_NODELAY, true);
  return isOpen();
}

void SocketTcp::Close() {
  if (!isOpen()) return;
  shutdown(m_descriptor, SHUT_RDWR);
  close(m_descriptor);
  m_descriptor = -1;
}

bool SocketTcp::SetNonBlocking(bool on) {
  const int flags = fcntl(m_descriptor, F_GETFL);
  return flags >= 0 && fcntl(m_descriptor, F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK) == 0;
}

bool SocketTcp::SetReuseAddr(bool on) { return setOption(m_descriptor, SOL_SOCKET, SO_REUSEADDR, on); }

bool SocketTcp::Bind(const std::string& host, std::uint16_t port) {
  NativeAddress local;
  local.set(host, port);
  if (bind(m_descriptor, local.get(), local.size) != 0) return false;
  getsockname(m_descriptor, local.get(), &local.size);
  m_local = {host, local.text().port};
  return true;
}

bool SocketTcp::Connect(const std::string& host, std::uint16_t port) {
  NativeAddress remote;
  if (!remote.set(host, port)) return false;
  if (connect(m_descriptor, remote.get(), remote.size) != 0 && !NonFatalError()) return false;
  m_remote = {host, port};
  return true;
}

bool SocketTcp::Listen(int backlog) { return listen(m_descriptor, backlog) == 0; }

bool SocketTcp::Accept(SocketTcp& peer) {
  NativeAddress remote;
  const int descriptor = accept4(m_descriptor, remote.get(), &remote.size, SOCK_CLOEXEC);
  if (descriptor < 0) return false;
  peer.Close();
  peer.m_descriptor = descriptor;
  peer.m_remote = remote.text();
  peer.m_key = m_key;
  return true;
}

std::optional<std::size_t> SocketTcp::Send(std::span<const std::byte> data) {
  if (data.empty()) return 0;
  std::array<std::byte, kScrambledChunk> scrambled;
  if (m_key != 0) {
    data = data.first(std::min(data.size(), scrambled.size()));
    std::ranges::transform(data, scrambled.begin(), [this](std::byte plain) { return Encrypt(plain); });
    data = std::span(scrambled).first(data.size());
  }
  const ssize_t sent = send(m_descriptor, data.data(), data.size(), MSG_NOSIGNAL);
  if (sent >= 0) return sent;
  if (NonFatalError()) return 0;
  return std::nullopt;
}

std::optional<std::size_t> SocketTcp::Recv(std::span<std::byte> buffer) {
  const ssize_t received = recv(m_descriptor, buffer.data(), buffer.size(), 0);
  if (received < 0) return NonFatalError() ? std::optional<std::size_t>(0) : std::nullopt;
  if (m_key != 0) {
    for (std::byte& byte : buffer.first(received)) byte = Decrypt(byte);
  }
  return received;
}

std::optional<SocketTcp::Directions> SocketTcp::Select(Directions wanted, int timeoutMs) const {
  if (!isOpen()) return std::nullopt;
  pollfd entry{.fd = m_descriptor, .events = POLLPRI, .revents = 0};
  if (wanted.readable) entry.events |= POLLIN;
  if (wanted.writable) entry.events |= POLLOUT;
  int ready = 0;
  do {
    ready = poll(&entry, 1, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  if (ready < 0 || (entry.revents & (POLLPRI | POLLERR | POLLNVAL))) return std::nullopt;
  return Directions{.readable = wanted.readable && (entry.revents & (POLLIN | POLLHUP)),
                    .writable = (entry.revents & POLLOUT) != 0};
}

std::byte SocketTcp::Encrypt(std::byte plain) const { return swapNibbles(plain ^ std::byte{m_key}); }

std::byte SocketTcp::Decrypt(std::byte scrambled) const { return swapNibbles(scrambled) ^ std::byte{m_key}; }

bool SocketTcp::NonFatalError() { return errno == EINTR || errno == EAGAIN || errno == EINPROGRESS; }
