/// What the application knows of one slave, and access to the process data. Filled during activation; after that only
/// the EtherCAT thread changes it, under the application mutex.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "controller/devices/ethercat/ecat_app.h"
#include "controller/devices/ethercat/supported_devices.h"
#include "controller/platform/ethercat_master.h"

namespace tesmar {

struct ecat_slave_t {
  /// As messages count it.
  int number() const { return info.position + 1; }

  ethercat::SlaveInfo info;
  const ecat_support_item_t* row = nullptr;  ///< Null for an unknown device.
  ethercat::SlaveConfig* config = nullptr;   ///< Null if the master refused one.
  int count = 0;                             ///< Axes or modules.
  ethercat::SlaveState state;

  ethercat::RegisterRequest* clock_request = nullptr;
  std::uint32_t clock_difference_ns = 0;
  ethercat::RegisterRequest* counter_request = nullptr;
  std::array<std::uint8_t, kEcatErrorCounterBytes> error_counters{};
  bool counters_cleared = false;
};

using Registrations = std::vector<ethercat::PdoRegistration>;

static_assert(std::endian::native == std::endian::little, "process data is copied as it lies on the wire");

/// Entries need not be aligned.
template <typename T>
T read_wire(const std::uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

template <typename T>
void write_wire(std::uint8_t* bytes, T value) {
  std::memcpy(bytes, &value, sizeof value);
}

}  // namespace tesmar
