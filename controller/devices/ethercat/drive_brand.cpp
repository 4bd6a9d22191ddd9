#include "controller/devices/ethercat/drive_brand.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "controller/core/numbers.h"
#include "controller/devices/ethercat/vendors.h"

namespace tesmar {
namespace {

constexpr int kMilliRpm = 60'000;
constexpr int kDeciRpm = 600;

constexpr DriveBrand kBrands[] = {
    {.vendor_id = vendor::kDongli, .wants_cycle_time = true},
    {.vendor_id = vendor::kEstun,
     .wants_cycle_time = true,
     .actual_units_per_turn = kMilliRpm,
     .target_units_per_turn = kMilliRpm},
    {.vendor_id = vendor::kEura,
     .actual_units_per_turn = kDeciRpm,
     .target_units_per_turn = kDeciRpm,
     .per_mille_per_torque_unit = 10},
    {.vendor_id = vendor::kHc, .reports_load_ratio = true},
    {.vendor_id = vendor::kKossi, .wants_cycle_time = true},
    // These have their digital inputs where others have the error code.
    {.vendor_id = vendor::kMltor, .wants_cycle_time = true, .error_code_mask = 0},
    {.vendor_id = vendor::kMotong,
     .wants_cycle_time = true,
     .actual_units_per_turn = kDeciRpm,
     .target_units_per_turn = kDeciRpm},
    {.vendor_id = vendor::kPanasonic, .wants_cycle_time = true, .error_code_mask = 0xFF},
    {.vendor_id = vendor::kRuking, .wants_cycle_time = true},
    {.vendor_id = vendor::kSdv, .actual_units_per_turn = kDeciRpm},
    {.vendor_id = vendor::kTech, .wants_cycle_time = true, .velocity_units_per_count = 10},
    {.vendor_id = vendor::kThinkvo, .wants_cycle_time = true},
    {.vendor_id = vendor::kTronix, .wants_cycle_time = true},
    {.vendor_id = vendor::kTsino, .wants_cycle_time = true},
    {.vendor_id = vendor::kTsv, .wants_cycle_time = true},
    {.vendor_id = vendor::kWmc, .wants_cycle_time = true, .actual_units_per_turn = kMilliRpm},
    {.vendor_id = vendor::kXinjie, .error_code_mask = 0xFF},
    {.vendor_id = vendor::kZelk, .wants_cycle_time = true},
};

}  // namespace

std::int32_t DriveBrand::velocity_from_wire(std::int32_t velocity, int encoder_bits) const {
  if (actual_units_per_turn == 0) return velocity / velocity_units_per_count;
  return saturate<std::int32_t>(std::ldexp(velocity, encoder_bits) / actual_units_per_turn);
}

std::int32_t DriveBrand::velocity_to_wire(std::int32_t velocity, int encoder_bits) const {
  if (target_units_per_turn == 0) return saturate<std::int32_t>(std::int64_t{velocity} * velocity_units_per_count);
  return saturate<std::int32_t>(std::ldexp(velocity, -encoder_bits) * target_units_per_turn);
}

std::int16_t DriveBrand::torque_from_wire(std::int16_t torque) const {
  return saturate<std::int16_t>(torque * per_mille_per_torque_unit);
}

std::int16_t DriveBrand::torque_to_wire(std::int16_t torque) const {
  return static_cast<std::int16_t>(torque / per_mille_per_torque_unit);
}

DriveBrand drive_brand(std::uint32_t vendor_id) {
  const auto* brand = std::ranges::find(kBrands, vendor_id, &DriveBrand::vendor_id);
  return brand != std::end(kBrands) ? *brand : DriveBrand{.vendor_id = vendor_id};
}

}  // namespace tesmar
