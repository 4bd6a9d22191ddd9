#include "controller/platform/sim/bus_drive.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tesmar::platform::sim::bus {
namespace {

constexpr int kAxisIndexStride = 0x800;
constexpr std::int8_t kCyclicPositionMode = 8;

// Bits of the control word.
constexpr std::uint16_t kSwitchOn = 0x0001;
constexpr std::uint16_t kVoltageAndNoQuickStop = 0x0006;
constexpr std::uint16_t kEnableOperation = 0x0008;
constexpr std::uint16_t kFaultReset = 0x0080;
constexpr std::uint16_t kClearTurns = 0x1000;

template <typename Integer>
Integer round_to(double value) {
  using Limits = std::numeric_limits<Integer>;
  return static_cast<Integer>(std::clamp<double>(std::round(value), Limits::min(), Limits::max()));
}

}  // namespace

Drive::Drive(int node, int axis, const SlaveDescription& description)
    : mechanics(description.mechanics), axis_(axis), encoder_bits_(description.encoder_bits) {
  set_point_.node = node;
  if (axis < std::ssize(description.positions)) position = description.positions[axis];
}

Drive::Slot Drive::find(const ProcessImage& image, std::initializer_list<std::uint16_t> indexes) const {
  for (const std::uint16_t index : indexes) {
    if (const Slot slot = image.find({static_cast<std::uint16_t>(index + axis_ * kAxisIndexStride), 0})) return slot;
  }
  return std::nullopt;
}

void Drive::attach(const ProcessImage& image) {
  targets_ = {
      .control_word = find(image, {0x6040}),
      .mode = find(image, {0x6060}),
      .position = find(image, {0x607A}),
      .velocity = find(image, {0x60FF, 0x60B1}),
      .torque = find(image, {0x6071, 0x60B2}),
  };
  feedback_ = {
      .status_word = find(image, {0x6041}),
      .mode = find(image, {0x6061}),
      .position = find(image, {0x6064}),
      .velocity = find(image, {0x606C}),
      .torque = find(image, {0x6077, 0x6078}),
      .error_code = find(image, {0x603F, 0x213F}),
  };
}

void Drive::step(const ProcessImage& image, double seconds) {
  const auto read = [&](const Slot& slot, std::uint32_t fallback = 0) { return slot ? image.read(*slot) : fallback; };
  const auto control_word = static_cast<std::uint16_t>(read(targets_.control_word));

  state_ = next_state(control_word);
  if (state_ != State::Fault) error_code_ = 0;
  set_point_ = {
      .node = set_point_.node,
      .enabled = state_ == State::OperationEnabled,
      .control_word = control_word,
      .mode = static_cast<std::int8_t>(read(targets_.mode, kCyclicPositionMode)),
      .position = static_cast<std::int32_t>(read(targets_.position)),
      .velocity = static_cast<std::int32_t>(read(targets_.velocity)),
      .torque = static_cast<std::int16_t>(read(targets_.torque)),
  };

  if (set_point_.enabled) {
    move(seconds);
  } else {
    coast();
  }
  if (control_word & kClearTurns) position &= static_cast<std::int32_t>((1U << encoder_bits_) - 1);
  previous_position_ = position;
}

Drive::State Drive::next_state(std::uint16_t control_word) const {
  if (state_ == State::Fault) {
    const bool reset_rises = (control_word & kFaultReset) && !(set_point_.control_word & kFaultReset);
    return reset_rises ? State::SwitchOnDisabled : State::Fault;
  }
  if ((control_word & kVoltageAndNoQuickStop) != kVoltageAndNoQuickStop) return State::SwitchOnDisabled;
  if (!(control_word & kSwitchOn)) return State::ReadyToSwitchOn;
  // A drive that has dropped out does not come back on by itself: it must be shut down first.
  if (state_ == State::SwitchOnDisabled) return state_;
  return (control_word & kEnableOperation) && state_ != State::ReadyToSwitchOn ? State::OperationEnabled
                                                                               : State::SwitchedOn;
}

void Drive::move(double seconds) {
  // In any other mode the motor only holds its load, and stands until it is turned by hand.
  const bool follows = set_point_.mode == kCyclicPositionMode && !jammed;
  if (follows) position = set_point_.position;

  // The feed-forward is free of the encoder's steps and already in the brand's unit, so it is preferred as feedback.
  const double previous_velocity = velocity_;
  const double travel = static_cast<double>(position) - previous_position_;
  velocity_ = follows && set_point_.velocity != 0 ? set_point_.velocity : round_to<std::int32_t>(travel / seconds);

  const double radians_per_count = std::ldexp(2 * std::numbers::pi, -encoder_bits_);
  const double speed = velocity_ * radians_per_count;
  const double acceleration = (velocity_ - previous_velocity) * radians_per_count / seconds;
  const int direction = (velocity_ > 0) - (velocity_ < 0);
  torque_ = round_to<std::int16_t>(set_point_.torque + mechanics.friction * direction + mechanics.damping * speed +
                                   mechanics.inertia * acceleration + external_torque);
}

void Drive::coast() {
  set_point_.enabled = false;
  velocity_ = 0;
  torque_ = 0;
}

void Drive::lose_master() {
  if (state_ != State::Fault) state_ = State::SwitchOnDisabled;
  coast();
}

void Drive::raise_fault(std::uint16_t error_code) {
  state_ = State::Fault;
  error_code_ = error_code;
  coast();
}

void Drive::report(ProcessImage& image) const {
  const auto write = [&](const Slot& slot, auto value) {
    if (slot) image.write(*slot, static_cast<std::uint32_t>(value));
  };
  write(feedback_.status_word, state_);
  write(feedback_.mode, set_point_.mode);
  write(feedback_.position, position);
  write(feedback_.velocity, velocity_);
  write(feedback_.torque, torque_);
  write(feedback_.error_code, error_code_);
}

}  // namespace tesmar::platform::sim::bus
