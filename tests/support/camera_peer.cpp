#include "tests/support/camera_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace tesmar::test {

CameraPeer::CameraPeer(double gap_seconds)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)), gap_(gap_seconds) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (!listener_ || bind(listener_.get(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener_.get(), 1) != 0 || getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &size)) {
    throw std::runtime_error("the camera peer cannot listen");
  }
  port_ = ntohs(address.sin_port);
}

void CameraPeer::poll(double now_seconds) {
  if (!client_) {
    client_ = FileDescriptor(accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!client_) return;
  }
  std::array<char, 4096> bytes;
  for (;;) {
    const ssize_t count = recv(client_.get(), bytes.data(), bytes.size(), 0);
    if (count > 0) {
      received_.append(bytes.data(), static_cast<std::size_t>(count));
    } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
      break;
    } else {
      return hang_up();
    }
  }
  if (pieces_.empty() || now_seconds - last_sent_ < gap_) return;
  // Loopback takes a piece whole, or the client has stopped reading and the test will see the rest unsent.
  const std::string& piece = pieces_.front();
  if (send(client_.get(), piece.data(), piece.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(piece.size())) return;
  pieces_.pop_front();
  last_sent_ = now_seconds;
}

void CameraPeer::hang_up() {
  client_.close();
  pieces_.clear();
}

}  // namespace tesmar::test
