#include "controller/core/tcp_client.h"

namespace tesmar {

bool TcpClient::connect(std::string_view address, std::uint16_t port) {
  close();
  if (sys_sock_creat(socket_) && sys_sock_set_nonblock(socket_, true) && sys_sock_connect(socket_, address, port)) {
    state_ = State::Connecting;
    return true;
  }
  close();
  return false;
}

void TcpClient::close() {
  sys_sock_close(socket_);
  state_ = State::Closed;
}

TcpClient::State TcpClient::update() {
  if (state_ != State::Connecting) return state_;
  switch (sys_sock_connect_state(socket_)) {
    case ConnectState::Pending: break;
    case ConnectState::Connected: state_ = State::Connected; break;
    case ConnectState::Failed: close(); break;
  }
  return state_;
}

bool TcpClient::send(std::span<const std::byte> data) {
  if (state_ != State::Connected) return false;
  if (sys_sock_send(socket_, data) == data.size()) return true;
  close();
  return false;
}

std::optional<std::size_t> TcpClient::receive(std::span<std::byte> buffer) {
  if (state_ != State::Connected) return std::nullopt;
  const auto ready = sys_sock_select(socket_, SocketWait::Readable);
  if (ready && (!ready->readable || buffer.empty())) return 0;
  const std::size_t count = ready ? sys_sock_recv(socket_, buffer).value_or(0) : 0;
  if (count > 0) return count;
  close();
  return std::nullopt;
}

}  // namespace tesmar
