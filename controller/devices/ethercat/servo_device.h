/// One CiA 402 axis on the bus: its place in the process data, its enable sequence and its set-point queue. Its owner
/// guards it.
#pragma once

#include <cstdint>
#include <optional>

#include "controller/devices/ethercat/drive_brand.h"
#include "controller/devices/ethercat/ecat_messages.h"
#include "controller/devices/ethercat/ecat_servo.h"
#include "controller/devices/ethercat/ecat_servo_bus.h"
#include "controller/devices/ethercat/set_point_queue.h"

namespace tesmar {

class ecat_servo_device_t {
 public:
  /// `axis` counts from 0 within the slave.
  ecat_servo_device_t(const ecat_slave_t& slave, int axis);

  bool configure();
  /// The master writes the offsets into this object, which must therefore stay where it is.
  void register_entries(Registrations& list);
  void exchange(std::uint8_t* process_data, EcatReadiness network);

  void write(const ecat_servo_cmd_t& points);
  void reset_queue() { queue_.reset(); }
  void step_enable();
  void disable() { stage_ = Stage::Off; }
  void set_encoder_bits(int bits) { encoder_bits_ = bits; }
  void clear_alarm();
  void clear_turns();
  void log_outcomes();

  EcatIdentity identity() const { return {slave_.info.vendor_id, slave_.info.product_code}; }
  ecat_servo_info_t info() const;
  std::uint16_t status_word() const { return status_word_; }
  EcatProbeSample probe_sample() const;

 private:
  /// How far the enable sequence has come; each stage is named for what it asks of the drive.
  enum class Stage { Off, ShutDown, SwitchOn, EnableOperation, Enabled };

  /// A byte offset in the process data, for a signal that the drive has.
  using Offset = std::optional<unsigned>;

  ethercat::Object object(int index, std::uint8_t subindex = 0) const;
  bool fail(EcatMessage message) const;
  void take_set_point();
  void read_inputs(const std::uint8_t* process_data);
  void write_outputs(std::uint8_t* process_data, std::uint16_t control_word) const;
  bool requests_fault_reset();
  bool requests_turn_clear();
  void poll_load_ratio();

  const ecat_slave_t& slave_;
  int axis_;
  DriveBrand brand_;
  struct {
    Offset control_word, mode, target_position, target_velocity, target_torque;
    Offset status_word, actual_position, actual_velocity, actual_torque, error_code;
  } offsets_;
  ethercat::SdoRequest* load_ratio_request_ = nullptr;

  int encoder_bits_ = 0;
  Stage stage_ = Stage::Off;
  int fault_reset_us_ = 0;  ///< Time left.
  int turn_clear_us_ = 0;
  std::optional<bool> turns_cleared_;  ///< An outcome that has not been logged yet.
  std::uint64_t cycle_ = 0;

  SetPointQueue queue_;
  EcatSetPoint target_;
  std::uint16_t status_word_ = 0;
  ecat_servo_info_t feedback_;
};

}  // namespace tesmar
