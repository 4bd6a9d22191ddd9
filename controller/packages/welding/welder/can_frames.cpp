#include "controller/packages/welding/welder/can_frames.h"

#include "controller/core/numbers.h"

namespace tesmar {
namespace {

using Byte = std::uint8_t;

constexpr Byte extended(int length) { return static_cast<Byte>(kCanGatewayExtendedFlag | length); }

/// The first flag goes into bit 0.
constexpr Byte bits(std::initializer_list<bool> flags) {
  Byte byte = 0;
  for (int bit = 0; const bool flag : flags) byte |= static_cast<Byte>(flag << bit++);
  return byte;
}

constexpr bool bit(Byte byte, int number) { return (byte >> number) & 1; }
constexpr Byte high(float value) { return static_cast<Byte>(saturate<std::uint16_t>(value) >> 8); }
constexpr Byte low(float value) { return static_cast<Byte>(saturate<std::uint16_t>(value)); }
constexpr float word(Byte high, Byte low) { return static_cast<float>(high << 8 | low); }

}  // namespace

namespace megmeet {
namespace {

// The first data byte says what a frame is.
constexpr Byte kStartOver = 0x00;
constexpr Byte kFirstStep = 0xF0;
constexpr Byte kAcknowledgement = 0xF6;
constexpr Byte kRunning = 0xFF;

constexpr std::array<Byte, 8> kStepData[kHandshakeSteps] = {{0, 0, 0, 0, 0x09, 0x64, 0x1E}, {0, 0, 0x64, 0x1E}};
constexpr Byte kJobModeCode = 0x02;     ///< In the first step.
constexpr Byte kSingleModeCode = 0x02;  ///< In a poll, where job mode has its job number.

}  // namespace

sys_can_frame_t handshake(int step, aw_work_mode mode) {
  sys_can_frame_t frame{extended(8), kRequestId, kStepData[step]};
  frame.data[0] = static_cast<Byte>(kFirstStep + step);
  if (step == 0 && mode == aw_work_mode::Job) frame.data[1] = kJobModeCode;
  return frame;
}

int step_after(int step, const sys_can_frame_t& reply) {
  if (reply.data[0] == kStartOver) return 0;
  return reply.data[0] == kAcknowledgement && bit(reply.data[2], step) ? step + 1 : step;
}

sys_can_frame_t poll(const CanOrders& orders, aw_work_mode mode) {
  const Byte selection = mode == aw_work_mode::Job ? orders.job : mode == aw_work_mode::Single ? kSingleModeCode : 0;
  return {extended(8),
          kRequestId,
          {kRunning, bits({false, orders.touch_sensing}),
           bits({orders.arc, orders.gas, orders.wire_forward, orders.wire_backward}), selection, high(orders.current),
           low(orders.current), high(orders.voltage), low(orders.voltage)}};
}

std::optional<CanStatus> status(const sys_can_frame_t& reply) {
  const auto& data = reply.data;
  if (data[0] != kRunning) return std::nullopt;
  return CanStatus{.arc_ok = bit(data[2], 0),
                   .ready = bit(data[1], 0),
                   .touch = bit(data[1], 2),
                   .stick = bit(data[2], 3),
                   .current = word(data[3], data[4]),
                   .voltage = word(data[5], data[6])};
}

}  // namespace megmeet

namespace aotai {
namespace {

/// A mode of this protocol alone; no page offers it, but a file may.
constexpr auto kFourthMode = static_cast<aw_work_mode>(4);

constexpr float kFullScale = 65535;
constexpr float kFullScaleCurrent = 100;
constexpr float kFullScaleVoltage = 1000;

}  // namespace

sys_can_frame_t control(const CanOrders& orders, aw_work_mode mode) {
  const bool job_mode = mode == aw_work_mode::Job;
  return {extended(8),
          kCanExtendedFlag | kControlId,
          {bits({orders.arc, true, mode == kFourthMode, job_mode}),
           bits({orders.gas, orders.wire_forward, orders.wire_backward, false, orders.touch_sensing}),
           job_mode ? orders.job : Byte{0}, 0, low(orders.current), high(orders.current), low(orders.voltage),
           high(orders.voltage)}};
}

sys_can_frame_t setup() { return {extended(4), kCanExtendedFlag | kSetupId}; }

sys_can_frame_t status_request(bool through_gateway) {
  return {extended(0), (through_gateway ? kCanExtendedFlag : kRemote) | kStatusId};
}

// The welder has one contact bit for the arc, the touch and the stuck wire.
CanStatus status(const sys_can_frame_t& reply) {
  const auto& data = reply.data;
  const bool contact = bit(data[0], 0);
  return {.arc_ok = contact,
          .ready = bit(data[0], 1),
          .touch = contact,
          .stick = contact,
          .current = word(data[5], data[4]) * kFullScaleCurrent / kFullScale,
          .voltage = word(data[7], data[6]) * kFullScaleVoltage / kFullScale};
}

}  // namespace aotai

}  // namespace tesmar
