/// The makers' texts for their drives' error codes, in the makers' words and spacing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tesmar {

struct DriveAlarm {
  std::uint16_t code;
  /// The name on the first line, causes and remedies below. Blank for a code that the maker reserves.
  std::string_view text;
};

extern const std::span<const DriveAlarm> kZelkAlarms;
extern const std::span<const DriveAlarm> kTsinoAlarms;
extern const std::span<const DriveAlarm> kPanasonicAlarms;
extern const std::span<const DriveAlarm> kThinkvoAlarms;
extern const std::span<const DriveAlarm> kHcAlarms;
extern const std::span<const DriveAlarm> kTsinoRdAlarms;
extern const std::span<const DriveAlarm> kWmcAlarms;
extern const std::span<const DriveAlarm> kTsvAlarms;
extern const std::span<const DriveAlarm> kHcY7Alarms;
extern const std::span<const DriveAlarm> kEuraAlarms;
extern const std::span<const DriveAlarm> kDiamondAlarms;
extern const std::span<const DriveAlarm> kXinjieAlarms;
extern const std::span<const DriveAlarm> kRaynenAlarms;

}  // namespace tesmar
