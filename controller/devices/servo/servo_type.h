// The brands of drive that the controller tells apart, and the texts that explain their alarms. Constant data only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tesmar {

/// The numbers travel to the pendant.
enum class ServoType {
  kAbsent = 0,  ///< The node is not on the bus.
  kUnknown = 1,
  kVirtual = 2,
  kZelk = 3,
  kTsino = 4,
  kPanasonic = 5,
  kThinkvo = 6,
  kTronix = 7,
  kInovance = 8,
  kRuking = 9,
  kMotong = 10,
  kHc = 11,
  kKeba = 12,
  kKossi = 13,
  kTsinoRd = 14,
  kWmc = 15,
  kTsv = 16,
  kTech = 17,
  kHcY7 = 18,
  kDongli = 19,
  kEura = 20,
  kDiamond = 21,
  kMltor = 22,
  kSdv = 23,
  kTiantai = 24,
  kXinjie = 25,
  kRaynen = 26,
};

ServoType servo_type_of(std::uint32_t vendor_id, std::uint32_t product_code);

/// The maker's text (Chinese) for an error code: the alarm's name, then causes and remedies on further lines where
/// they are known. Nothing if the brand does not define the code.
std::optional<std::string_view> srv_get_error_msg(ServoType type, std::uint32_t code);

/// The first line of an alarm text, at most 255 bytes of it. Not followed by a NUL.
std::string_view srv_get_simple_msg(std::string_view text);

}  // namespace tesmar
