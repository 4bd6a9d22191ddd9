/// Classic CAN frames, on a CAN interface or in the form that a CAN/TCP gateway takes. One thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "controller/platform/file_descriptor.h"

namespace tesmar {

/// Flags in the identifier word, on an interface.
inline constexpr std::uint32_t kCanExtendedFlag = 0x8000'0000;
inline constexpr std::uint32_t kCanRemoteFlag = 0x4000'0000;
/// In the info byte, through a gateway.
inline constexpr std::uint8_t kCanGatewayExtendedFlag = 0x80;

struct sys_can_frame_t {
  std::uint8_t info = 0;  ///< The low four bits are the data length.
  std::uint32_t id = 0;
  std::array<std::uint8_t, 8> data{};

  std::size_t length() const { return std::min<std::size_t>(info & 0x0F, data.size()); }
};

/// Lets the frames through whose identifier word equals `id` in the bits of `mask`.
struct CanFilter {
  std::uint32_t id;
  std::uint32_t mask;
};

struct CanBus {
  FileDescriptor fd;
  std::vector<CanFilter> filters;  ///< None: every frame.
};

enum class CanReception { Frame, Nothing, Failed };

bool sys_can_open(CanBus& bus, const std::string& interface);
inline void sys_can_close(CanBus& bus) { bus = {}; }
inline void sys_can_set_filters(CanBus& bus, std::span<const CanFilter> filters) {
  bus.filters.assign(filters.begin(), filters.end());
}
bool sys_can_send(CanBus& bus, const sys_can_frame_t& frame);
/// Waits up to 500 ms. Fills the identifier and the data; `info` stays as it is.
CanReception sys_can_recv(CanBus& bus, sys_can_frame_t& frame);

/// The info byte, the identifier with its most significant byte first, and eight data bytes.
using CanGatewayFrame = std::array<std::byte, 13>;
CanGatewayFrame sys_can_encode_frame(const sys_can_frame_t& frame);
sys_can_frame_t sys_can_decode_frame(const CanGatewayFrame& bytes);

}  // namespace tesmar
