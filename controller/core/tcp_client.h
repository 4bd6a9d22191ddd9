/// A connection to a device on the network (a camera, a CAN gateway) for a cycle that must not wait.
/// No call blocks. Any failure closes it; when to try again is the owner's business. One thread at a time.
#pragma once

#include "controller/core/socket.h"

namespace tesmar {

class TcpClient {
 public:
  enum class State { Closed, Connecting, Connected };

  /// Drops the present connection and begins a new one.
  bool connect(std::string_view address, std::uint16_t port);
  void close();

  /// Finds out whether a connection that was being made now stands or has failed.
  State update();
  State state() const { return state_; }

  /// All of `data` or, since half a telegram would confuse the peer, a closed connection.
  bool send(std::span<const std::byte> data);
  /// The bytes that have arrived, perhaps 0; nothing when the connection is, or has just been, closed.
  std::optional<std::size_t> receive(std::span<std::byte> buffer);

 private:
  sys_sock_t socket_;
  State state_ = State::Closed;
};

}  // namespace tesmar
