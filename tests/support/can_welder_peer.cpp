#include "tests/support/can_welder_peer.h"

#include <linux/can.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "controller/platform/sim/simulator.h"
#include "tests/support/peer_thread.h"

namespace tesmar::test {
namespace {

using Byte = std::uint8_t;

constexpr std::size_t kGatewayFrameSize = 13;
constexpr std::uint32_t kRemote = CAN_EFF_FLAG | CAN_RTR_FLAG;

}  // namespace

CanWelderPeer::CanWelderPeer(Link link) : link_(link) {
  if (link == Link::Gateway) {
    listener_ = FileDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_.get(), generic, size) != 0 || listen(listener_.get(), 4) != 0 ||
        getsockname(listener_.get(), generic, &size) != 0) {
      throw std::runtime_error("the gateway cannot listen");
    }
    port_ = ntohs(address.sin_port);
  }
  thread_ = std::thread(&CanWelderPeer::run, this);
}

CanWelderPeer::~CanWelderPeer() {
  ending_ = true;
  thread_.join();
}

std::vector<CanWelderPeer::Frame> CanWelderPeer::take_frames() {
  const std::lock_guard lock(mutex_);
  return std::exchange(frames_, {});
}

void CanWelderPeer::run() {
  while (!ending_) {
    if (link_ == Link::Port) {
      const FileDescriptor bus = platform::sim::take_can_peer("can0");
      bus ? serve(bus.get()) : std::this_thread::sleep_for(std::chrono::milliseconds(kLookPeriodMs));
    } else if (wait_readable(listener_.get(), ending_)) {
      const FileDescriptor client(accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
      const int on = 1;
      setsockopt(client.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      serve(client.get());
    }
  }
}

void CanWelderPeer::serve(int fd) {
  for (Frame request; receive(fd, request) && !drop_.exchange(false);) {
    {
      const std::lock_guard lock(mutex_);
      frames_.push_back(request);
    }
    if (silent) continue;
    for (const Frame& reply : answer(request)) send(fd, reply);
  }
}

// It reports 200 as its current and 24 as its voltage, or full scale for both.
std::vector<CanWelderPeer::Frame> CanWelderPeer::answer(const Frame& request) {
  const auto& data = request.data;
  const auto burning = [this] { return arc && !arc_fails; };
  const std::uint32_t first_protocol_reply = 0x1FD08063 | (link_ == Link::Port ? CAN_EFF_FLAG : 0);
  switch (request.id & CAN_EFF_MASK) {
    case 0x1FD07063:
      if (data[0] == 0xF3 && forgets_handshake.exchange(false)) return {{first_protocol_reply}};
      if (data[0] != 0xFF) return {{first_protocol_reply, {0xF6, 0, Byte((2 << (data[0] - 0xF0)) - 1)}}};
      touch_sensing = data[1] & 2;
      arc = data[2] & 1;
      gas = data[2] & 2;
      current = data[4] << 8 | data[5];
      return {{first_protocol_reply, {0xFF, Byte(touches ? 5 : 1), burning(), 0, 200, 0, 24}}};
    case 0x200010:
      arc = data[0] & 1;
      gas = data[1] & 1;
      touch_sensing = data[1] & 16;
      current = data[5] << 8 | data[4];
      return {{kRemote | 0x202010}};
    case 0x200108: return {{kRemote | 0x202108}};
    case 0x200011:
      return {{CAN_EFF_FLAG | 0x200011, {Byte(burning() || touches ? 3 : 2), 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
              {CAN_EFF_FLAG | 0x20010B}};
    default: return {};
  }
}

bool CanWelderPeer::receive(int fd, Frame& frame) const {
  if (!wait_readable(fd, ending_)) return false;
  if (link_ == Link::Port) {
    can_frame raw{};
    if (recv(fd, &raw, sizeof raw, 0) != sizeof raw) return false;
    frame.id = raw.can_id;
    std::ranges::copy(raw.data, frame.data.begin());
    return true;
  }
  Byte bytes[kGatewayFrameSize];
  if (recv(fd, bytes, sizeof bytes, MSG_WAITALL) != sizeof bytes) return false;
  frame.id = std::uint32_t{bytes[1]} << 24 | bytes[2] << 16 | bytes[3] << 8 | bytes[4];
  std::copy_n(bytes + 5, frame.data.size(), frame.data.begin());
  return true;
}

void CanWelderPeer::send(int fd, const Frame& frame) const {
  if (link_ == Link::Port) {
    can_frame raw{};
    raw.can_id = frame.id;
    raw.can_dlc = 8;
    std::ranges::copy(frame.data, raw.data);
    ::send(fd, &raw, sizeof raw, MSG_NOSIGNAL);
    return;
  }
  // In two pieces, and with a length that no CAN frame has.
  const Byte head[] = {0x8F, Byte(frame.id >> 24), Byte(frame.id >> 16), Byte(frame.id >> 8), Byte(frame.id)};
  ::send(fd, head, sizeof head, MSG_NOSIGNAL);
  ::send(fd, frame.data.data(), frame.data.size(), MSG_NOSIGNAL);
}

}  // namespace tesmar::test
