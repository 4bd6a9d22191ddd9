/// A UDP socket that never waits. It belongs to one thread.
#pragma once

#include "controller/fieldbus/eip/cip.h"

namespace tesmar::eip {

class UdpSocket {
 public:
  /// True when it is bound, now or already.
  bool bind(Endpoint local);

  /// The next datagram. One that is longer than any of ours comes back empty.
  std::optional<Datagram> receive();
  /// A datagram that finds no room is lost, as it might be on the way.
  void send(const Datagram& datagram);

 private:
  FileDescriptor fd_;
};

}  // namespace tesmar::eip
