/// A CAN welder that speaks both protocols, served by a thread of its own: behind a gateway on loopback, or on the
/// simulator's "can0". Its arc follows the command at once.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "controller/platform/file_descriptor.h"

namespace tesmar::test {

class CanWelderPeer {
 public:
  enum class Link { Gateway, Port };

  struct Frame {
    std::uint32_t id = 0;  ///< With its flags.
    std::array<std::uint8_t, 8> data{};
  };

  explicit CanWelderPeer(Link link);
  ~CanWelderPeer();

  /// Of the gateway.
  int port() const { return port_; }
  /// All frames received since the last call.
  std::vector<Frame> take_frames();
  /// Ends the present connection at its next frame.
  void drop_link() { drop_ = true; }

  // As last ordered.
  std::atomic<bool> arc{false}, gas{false}, touch_sensing{false};
  std::atomic<int> current{0};

  std::atomic<bool> arc_fails{false};  ///< There is no arc, whatever is ordered.
  std::atomic<bool> touches{false};
  std::atomic<bool> silent{false};
  std::atomic<bool> forgets_handshake{false};  ///< Answers the next fourth step by starting over.

 private:
  void run();
  void serve(int fd);
  std::vector<Frame> answer(const Frame& request);
  bool receive(int fd, Frame& frame) const;
  void send(int fd, const Frame& frame) const;

  const Link link_;
  FileDescriptor listener_;
  int port_ = 0;
  std::mutex mutex_;
  std::vector<Frame> frames_;
  std::atomic<bool> drop_{false}, ending_{false};
  std::thread thread_;
};

}  // namespace tesmar::test
