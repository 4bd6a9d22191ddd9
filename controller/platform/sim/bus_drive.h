/// One simulated servo axis: the CiA 402 state machine in front of an ideal motor that reaches each target within the
/// cycle. It finds its objects in whatever layout the master has configured.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "controller/platform/sim/bus.h"
#include "controller/platform/sim/bus_image.h"

namespace tesmar::platform::sim::bus {

class Drive {
 public:
  /// `axis` counts from 0 within the slave.
  Drive(int node, int axis, const SlaveDescription& description);

  /// Looks up the axis's objects; call it after each change of the layout.
  void attach(const ProcessImage& image);
  /// Acts on the outputs of one cycle that lasted `seconds`.
  void step(const ProcessImage& image, double seconds);
  /// The process data has stopped coming.
  void lose_master();
  /// Puts the feedback into the inputs.
  void report(ProcessImage& image) const;

  void raise_fault(std::uint16_t error_code);
  const SetPoint& set_point() const { return set_point_; }

  std::int32_t position = 0;  ///< Counts.
  Mechanics mechanics;
  double external_torque = 0;
  bool jammed = false;

 private:
  /// The values are the status words.
  enum class State : std::uint16_t {
    SwitchOnDisabled = 0x0040,
    ReadyToSwitchOn = 0x0021,
    SwitchedOn = 0x0023,
    OperationEnabled = 0x0027,
    Fault = 0x0008,
  };

  using Slot = std::optional<ProcessImage::Field>;

  Slot find(const ProcessImage& image, std::initializer_list<std::uint16_t> indexes) const;
  State next_state(std::uint16_t control_word) const;
  void move(double seconds);
  void coast();

  int axis_;
  int encoder_bits_;
  State state_ = State::SwitchOnDisabled;
  std::uint16_t error_code_ = 0;
  SetPoint set_point_;
  std::int32_t previous_position_ = 0;
  std::int32_t velocity_ = 0;
  std::int16_t torque_ = 0;

  struct {
    Slot control_word, mode, position, velocity, torque;
  } targets_;
  struct {
    Slot status_word, mode, position, velocity, torque, error_code;
  } feedback_;
};

}  // namespace tesmar::platform::sim::bus
