/// A camera's TCP server on loopback, polled by the test with the simulated time: it takes one client, keeps what that
/// sends, and sends its own bytes in the pieces that the test queued, one piece at least `gap` seconds after the last,
/// so that each reaches the controller in a read of its own.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "controller/platform/file_descriptor.h"

namespace tesmar::test {

class CameraPeer {
 public:
  /// Throws when it cannot listen.
  explicit CameraPeer(double gap_seconds = 0.04);

  int port() const { return port_; }
  bool connected() const { return static_cast<bool>(client_); }

  /// Bytes to send, as one piece.
  void queue(std::string_view piece) { pieces_.emplace_back(piece); }
  /// All that the client has sent so far.
  const std::string& received() const { return received_; }

  /// Accepts, reads and sends without waiting.
  void poll(double now_seconds);
  /// Drops the client and what it was still to get: a camera that is switched off. Also when the client goes.
  void hang_up();

 private:
  FileDescriptor listener_;
  FileDescriptor client_;
  int port_ = 0;
  double gap_;
  double last_sent_ = -1e9;
  std::deque<std::string> pieces_;
  std::string received_;
};

}  // namespace tesmar::test
