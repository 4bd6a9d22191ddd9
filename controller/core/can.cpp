#include "controller/core/can.h"

#include <linux/can.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

#include "controller/core/clock.h"
#include "controller/platform/host.h"

namespace tesmar {
namespace {

constexpr std::int64_t kReceiveTimeoutMs = 500;
constexpr std::size_t kGatewayIdOffset = 1;
constexpr std::size_t kGatewayDataOffset = 5;

bool passes(const CanBus& bus, std::uint32_t id) {
  return bus.filters.empty() ||
         std::ranges::any_of(bus.filters, [&](CanFilter filter) { return ((id ^ filter.id) & filter.mask) == 0; });
}

}  // namespace

bool sys_can_open(CanBus& bus, const std::string& interface) {
  bus = {.fd = FileDescriptor(platform::open_can(interface))};
  return static_cast<bool>(bus.fd);
}

bool sys_can_send(CanBus& bus, const sys_can_frame_t& frame) {
  can_frame raw{};
  raw.can_id = frame.id;
  raw.can_dlc = static_cast<std::uint8_t>(frame.length());
  std::ranges::copy(frame.data, raw.data);
  return send(bus.fd.get(), &raw, sizeof raw, MSG_NOSIGNAL | MSG_DONTWAIT) == sizeof raw;
}

CanReception sys_can_recv(CanBus& bus, sys_can_frame_t& frame) {
  if (!bus.fd) return CanReception::Failed;
  const std::uint64_t start = sys_get_time_msec();
  for (std::int64_t waited = 0; waited < kReceiveTimeoutMs; waited = sys_get_time_msec() - start) {
    pollfd probe{.fd = bus.fd.get(), .events = POLLIN};
    const int ready = poll(&probe, 1, static_cast<int>(kReceiveTimeoutMs - waited));
    if (ready == 0) break;
    if (ready < 0 && errno == EINTR) continue;
    can_frame raw{};
    if (ready < 0 || recv(bus.fd.get(), &raw, sizeof raw, MSG_DONTWAIT) != sizeof raw) return CanReception::Failed;
    if (!passes(bus, raw.can_id)) continue;
    frame.id = raw.can_id;
    std::ranges::copy(raw.data, frame.data.begin());
    return CanReception::Frame;
  }
  return CanReception::Nothing;
}

CanGatewayFrame sys_can_encode_frame(const sys_can_frame_t& frame) {
  CanGatewayFrame bytes{std::byte{frame.info}};
  for (std::size_t i = 0; i < sizeof frame.id; ++i) {
    bytes[kGatewayIdOffset + i] = static_cast<std::byte>(frame.id >> (24 - 8 * i));
  }
  for (std::size_t i = 0; i < frame.length(); ++i) bytes[kGatewayDataOffset + i] = std::byte{frame.data[i]};
  return bytes;
}

sys_can_frame_t sys_can_decode_frame(const CanGatewayFrame& bytes) {
  const auto at = [&](std::size_t offset) { return std::to_integer<std::uint8_t>(bytes[offset]); };
  sys_can_frame_t frame{.info = at(0)};
  for (std::size_t i = 0; i < sizeof frame.id; ++i) frame.id = frame.id << 8 | at(kGatewayIdOffset + i);
  for (std::size_t i = 0; i < frame.length(); ++i) frame.data[i] = at(kGatewayDataOffset + i);
  return frame;
}

}  // namespace tesmar
