/// The brands of drive that the controller tells apart, and the texts that explain their alarms. Constant data only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tesmar {

/// The numbers travel to the pendant.
enum class ServoType {
  Absent = 0,  ///< The node is not on the bus.
  Unknown = 1,
  Virtual = 2,
  Zelk = 3,
  Tsino = 4,
  Panasonic = 5,
  Thinkvo = 6,
  Tronix = 7,
  Inovance = 8,
  Ruking = 9,
  Motong = 10,
  Hc = 11,
  Keba = 12,
  Kossi = 13,
  TsinoRd = 14,
  Wmc = 15,
  Tsv = 16,
  Tech = 17,
  HcY7 = 18,
  Dongli = 19,
  Eura = 20,
  Diamond = 21,
  Mltor = 22,
  Sdv = 23,
  Tiantai = 24,
  Xinjie = 25,
  Raynen = 26,
};

ServoType servo_type_of(std::uint32_t vendor_id, std::uint32_t product_code);

/// The maker's text (Chinese) for an error code: the alarm's name, then causes and remedies on further lines where
/// they are known. Nothing if the brand does not define the code.
std::optional<std::string_view> srv_get_error_msg(ServoType type, std::uint32_t code);

/// The first line of an alarm text, at most 255 bytes of it. Not followed by a NUL.
std::string_view srv_get_simple_msg(std::string_view text);

}  // namespace tesmar
