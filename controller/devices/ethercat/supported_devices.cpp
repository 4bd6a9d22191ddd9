#include "controller/devices/ethercat/supported_devices.h"

#include <algorithm>
#include <utility>

#include "controller/devices/ethercat/vendors.h"

namespace tesmar {
namespace {

/// For these makers the row with product code 0 serves every product that has no row of its own before it.
constexpr std::uint32_t kVendorsWithFamilyRows[] = {vendor::kTronix, vendor::kPanasonic, vendor::kTsino,
                                                    vendor::kInovance};

constexpr std::pair<std::uint32_t, std::string_view> kTsinoNames[] = {
    {0, "SRV tsino R"},
    {1, "SRV tsino RC"},
    {7, "SRV tsino RA"},
    {0xFFFF, "SRV tsino A8"},
};

bool serves(const ecat_support_item_t& row, std::uint32_t vendor_id, std::uint32_t product_code) {
  if (row.vendor_id != vendor_id) return false;
  return row.product_code == product_code ||
         (row.product_code == 0 && std::ranges::count(kVendorsWithFamilyRows, vendor_id) != 0);
}

}  // namespace

std::span<const ecat_support_item_t> supported_devices() {
  static const std::vector<ecat_support_item_t> table = [] {
    std::vector<ecat_support_item_t> rows;
    ecat_servo_add_driver(rows);
    ecat_io_add_driver(rows);
    return rows;
  }();
  return table;
}

const ecat_support_item_t* find_supported_device(std::uint32_t vendor_id, std::uint32_t product_code) {
  for (const ecat_support_item_t& row : supported_devices()) {
    if (serves(row, vendor_id, product_code)) return &row;
  }
  return nullptr;
}

std::string_view device_name(const ecat_support_item_t& row, std::uint32_t product_code) {
  if (row.vendor_id != vendor::kTsino) return row.name;
  for (const auto& [code, name] : kTsinoNames) {
    if (code == product_code) return name;
  }
  return row.name;
}

}  // namespace tesmar
