/// The TCP side of the three protocol servers: a listener, eight clients, and their streams cut into whole frames.
///
/// It never waits. A client that sends what is no frame, leaves a frame unfinished or does not take its answers is
/// dropped, and the others do not notice. It belongs to the thread that calls `serve`.
#pragma once

#include <array>
#include <optional>

#include "controller/core/socket.h"
#include "controller/fieldbus/bytes.h"
#include "rpc/fieldbus.h"

namespace tesmar {

class FrameServer {
 public:
  /// One more is closed as soon as it has been accepted.
  static constexpr std::size_t kMaxClients = kRpcFieldbusClients;

  virtual ~FrameServer() = default;

  /// True when the server listens, now or already. Of the failures only the first is logged.
  bool listen(std::string_view address, int port);
  /// Answers the frames that have arrived and takes in new clients.
  void serve();

 protected:
  FrameServer(const char* protocol, std::size_t header_size) : protocol_(protocol), header_size_(header_size) {}

  /// The size of the whole frame that begins with this header; nothing if the protocol has no such frame.
  virtual std::optional<std::size_t> frame_size(ByteView header) const = 0;
  virtual void connected(std::size_t slot) = 0;
  /// False drops the client.
  virtual bool answer(std::size_t slot, ByteView frame) = 0;
  /// The client has gone or is being dropped; its socket still has its addresses.
  virtual void disconnected(std::size_t slot) = 0;

  /// Not open for a free slot.
  const sys_sock_t& socket(std::size_t slot) const { return clients_[slot].socket; }
  /// False unless all of it went out at once.
  bool send(std::size_t slot, ByteView frame);
  /// Without a call of `disconnected`.
  void close(std::size_t slot) { clients_[slot] = {}; }
  void report_closed_port(int port);

 private:
  struct Client {
    sys_sock_t socket;
    Bytes frame;  ///< What has arrived of the next frame.
    std::uint64_t frame_start_ms = 0;
  };

  bool serve_client(std::size_t slot);
  void accept_clients();

  const char* protocol_;
  std::size_t header_size_;
  sys_sock_t listener_;
  std::array<Client, kMaxClients> clients_;
  bool failure_reported_ = false;
};

/// The time between two passes or two requests, as the status records show it.
class IntervalTimer {
 public:
  /// Milliseconds since the last call; 0 for the first.
  std::int32_t lap();

 private:
  std::uint64_t last_ms_ = 0;
};

}  // namespace tesmar
