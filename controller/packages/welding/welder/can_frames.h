/// The frames of the two CAN welder protocols. Pure functions, for any thread.
#pragma once

#include <optional>

#include "controller/core/can.h"
#include "rpc/welding.h"

namespace tesmar {

/// What is asked of the welder.
struct CanOrders {
  bool arc = false, gas = false, wire_forward = false, wire_backward = false, touch_sensing = false;
  std::uint8_t job = 0;
  float current = 0, voltage = 0;  ///< The values of the output curves; a frame holds 0 to 65535.
};

/// What it reports.
struct CanStatus {
  bool arc_ok = false, ready = false, touch = false, stick = false;
  float current = 0, voltage = 0;
};

inline constexpr std::uint32_t kCanIdMask = 0x1FFF'FFFF;

/// The controller polls and the welder answers, after a handshake of six steps.
namespace megmeet {

inline constexpr std::uint32_t kRequestId = 0x1FD0'7063;
inline constexpr std::uint32_t kReplyId = 0x1FD0'8063;
inline constexpr CanFilter kFilters[] = {{kReplyId, kCanIdMask}};
inline constexpr int kHandshakeSteps = 6;

sys_can_frame_t handshake(int step, aw_work_mode mode);
/// The next step if the reply acknowledges this one, the first if the welder starts over, else the same again.
int step_after(int step, const sys_can_frame_t& reply);

sys_can_frame_t poll(const CanOrders& orders, aw_work_mode mode);
/// Nothing for a reply that is no status.
std::optional<CanStatus> status(const sys_can_frame_t& reply);

}  // namespace megmeet

/// Orders and status travel apart. The welder acknowledges with remote frames.
namespace aotai {

inline constexpr std::uint32_t kControlId = 0x20'0010;
inline constexpr std::uint32_t kControlReplyId = 0x20'2010;
inline constexpr std::uint32_t kSetupId = 0x20'0108;
inline constexpr std::uint32_t kSetupReplyId = 0x20'2108;
inline constexpr std::uint32_t kStatusId = 0x20'0011;
inline constexpr std::uint32_t kSecondStatusId = 0x20'010B;

inline constexpr std::uint32_t kRemote = kCanExtendedFlag | kCanRemoteFlag;
inline constexpr CanFilter kFilters[] = {{kRemote | kControlReplyId, kRemote | kCanIdMask},
                                         {kRemote | kSetupReplyId, kRemote | kCanIdMask},
                                         {kCanExtendedFlag | kStatusId, kCanExtendedFlag | kCanIdMask},
                                         {kCanExtendedFlag | kSecondStatusId, kCanExtendedFlag | kCanIdMask}};

sys_can_frame_t control(const CanOrders& orders, aw_work_mode mode);
sys_can_frame_t setup();
/// A remote frame, which a gateway cannot carry: it gets an empty one.
sys_can_frame_t status_request(bool through_gateway);
CanStatus status(const sys_can_frame_t& reply);

}  // namespace aotai

}  // namespace tesmar
