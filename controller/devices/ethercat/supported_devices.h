/// The slaves that the controller can drive: for each, its identity, its PDO layout and where in that layout its
/// signals lie. Constant data, built on first use.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "controller/platform/ethercat_master.h"

namespace tesmar {

/// The objects of axis n of a multi-axis drive are those of axis 0 plus n times this.
inline constexpr int kAxisIndexStride = 0x800;

/// The objects of a drive's first axis; 0 for a signal that the drive does not exchange.
struct ServoObjects {
  std::uint16_t control_word = 0x6040;
  std::uint16_t mode = 0x6060;
  std::uint16_t target_position = 0x607A;
  std::uint16_t target_velocity = 0x60FF;
  std::uint16_t target_torque = 0x6071;
  std::uint16_t status_word = 0x6041;
  std::uint16_t actual_position = 0x6064;
  std::uint16_t actual_velocity = 0x606C;
  std::uint16_t actual_torque = 0x6077;
  std::uint16_t error_code = 0x603F;
};

/// The channels of one kind on an I/O device.
struct IoChannels {
  int count = 0;  ///< Digital channels come in multiples of 8.
  /// An entry for each channel (each byte of digital channels), or only the first, with the others lying behind it.
  std::vector<ethercat::Object> entries{};
};

struct IoObjects {
  IoChannels di{};
  IoChannels dout{};
  IoChannels ai{};
  IoChannels ao{};
  IoChannels encoders{};
  std::uint32_t full_scale = 65535;  ///< The raw value of an analogue channel at its top.
  int encoder_bits = 32;
  int encoder_stride = 4;  ///< Bytes from one counter to the next, where only the first has an entry.
  /// An output byte that must be in the frame although no channel uses it, and the bits to keep set in it.
  std::optional<ethercat::Object> control{};
  std::uint8_t control_bits = 0;
};

/// A coupler's layout and channels depend on the modules that it reports; see coupler.h.
enum class CouplerKind { Ex1100, Wago };

struct ecat_support_item_t {
  std::uint32_t vendor_id = 0;
  std::uint32_t product_code = 0;
  std::string_view name;
  int count = 0;  ///< Axes of a drive, modules of an I/O device.
  ethercat::PdoLayout layout;
  std::variant<ServoObjects, IoObjects, CouplerKind> signals;
  bool distributed_clock = false;
};

void ecat_servo_add_driver(std::vector<ecat_support_item_t>& rows);
void ecat_io_add_driver(std::vector<ecat_support_item_t>& rows);

/// Drives first, then I/O devices.
std::span<const ecat_support_item_t> supported_devices();

/// The first row that serves the device; null if none does.
const ecat_support_item_t* find_supported_device(std::uint32_t vendor_id, std::uint32_t product_code);

/// The row's name, or a more exact one where the row serves a whole family.
std::string_view device_name(const ecat_support_item_t& row, std::uint32_t product_code);

}  // namespace tesmar
