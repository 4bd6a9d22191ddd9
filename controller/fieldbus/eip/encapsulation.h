/// The envelope of EtherNet/IP: finding the adapter, sessions, and the explicit messages inside them. Frames in, frames
/// out; it knows no socket and no clock.
#pragma once

#include "controller/fieldbus/eip/device.h"

namespace tesmar::eip {

inline constexpr std::size_t kFrameHeaderSize = 24;

/// Nothing when this is not the header of a frame that we take.
std::optional<std::size_t> frame_size(ByteView header);

/// Answers a datagram that looks for devices; empty for any other.
Bytes answer_discovery(const Device& device, ByteView datagram, Ipv4Address own_address);

/// One TCP connection.
struct Session {
  /// What to send back, which may be empty. Nothing when the scanner has ended the session.
  std::optional<Bytes> answer(Device& device, ByteView frame, std::uint64_t now_us);

  std::uint32_t handle = 0;  ///< What the scanner is given when it registers. Not 0.
  Ipv4Address own_address{}, scanner{};
  bool registered = false;
};

}  // namespace tesmar::eip
