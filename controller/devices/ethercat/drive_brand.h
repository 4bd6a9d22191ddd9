/// Where a maker's drives depart from the controller's units and habits. Constant data.
#pragma once

#include <cstdint>

namespace tesmar {

struct DriveBrand {
  /// To and from counts per second, for an encoder of so many bits.
  std::int32_t velocity_from_wire(std::int32_t velocity, int encoder_bits) const;
  std::int32_t velocity_to_wire(std::int32_t velocity, int encoder_bits) const;
  /// To and from per mille of the rated torque.
  std::int16_t torque_from_wire(std::int16_t torque) const;
  std::int16_t torque_to_wire(std::int16_t torque) const;

  std::uint32_t vendor_id = 0;
  bool wants_cycle_time = false;  ///< In its interpolation period, 0x60C2.
  bool reports_load_ratio = false;
  /// What one turn per second reads as, and is commanded as; 0 for a drive that goes by encoder counts.
  int actual_units_per_turn = 0;
  int target_units_per_turn = 0;
  int velocity_units_per_count = 1;
  int per_mille_per_torque_unit = 1;
  std::uint16_t error_code_mask = 0xFFFF;
};

DriveBrand drive_brand(std::uint32_t vendor_id);

}  // namespace tesmar
