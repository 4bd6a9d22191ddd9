#include "controller/devices/servo/alarms/alarms.h"

#include <algorithm>

#include "controller/devices/servo/servo_type.h"

namespace tesmar {
namespace {

constexpr std::size_t kLongestName = 255;

std::span<const DriveAlarm> alarms_of(ServoType type) {
  switch (type) {
    case ServoType::Zelk: return kZelkAlarms;
    case ServoType::Tsino: return kTsinoAlarms;
    case ServoType::Panasonic: return kPanasonicAlarms;
    case ServoType::Thinkvo: return kThinkvoAlarms;
    case ServoType::Hc: return kHcAlarms;
    case ServoType::TsinoRd: return kTsinoRdAlarms;
    case ServoType::Wmc: return kWmcAlarms;
    case ServoType::Tsv: return kTsvAlarms;
    case ServoType::HcY7: return kHcY7Alarms;
    case ServoType::Eura: return kEuraAlarms;
    case ServoType::Diamond: return kDiamondAlarms;
    case ServoType::Xinjie: return kXinjieAlarms;
    case ServoType::Raynen: return kRaynenAlarms;
    default: return {};
  }
}

}  // namespace

std::optional<std::string_view> srv_get_error_msg(ServoType type, std::uint32_t code) {
  const std::span<const DriveAlarm> alarms = alarms_of(type);
  const auto alarm = std::ranges::find(alarms, code, &DriveAlarm::code);
  if (alarm == alarms.end()) return std::nullopt;
  return alarm->text;
}

std::string_view srv_get_simple_msg(std::string_view text) {
  return text.substr(0, std::min(text.find('\n'), kLongestName));
}

}  // namespace tesmar
