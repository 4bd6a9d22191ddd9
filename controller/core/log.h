/// The message ring: the last 200 things that the controller reported.
///
/// Any thread may log, the real-time cycles included: nothing allocates, and the ring's mutex, the innermost of all, is
/// held for one copy. The housekeeping loop and the pendant each walk the ring by record number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "controller/core/clock.h"
#include "controller/core/format.h"
#include "controller/core/text.h"
#include "controller/platform/trial_read.h"

namespace tesmar {

enum class LogLevel : std::int32_t { Error = 1, Warning = 2, Info = 3, Debug = 4 };

enum class LogModule : std::int32_t {
  None = 0,
  System = 101,
  EtherCat = 102,
  Plc = 103,
  Servo = 104,
  Io = 105,
  Motion = 107,
  Script = 108,
  Fieldbus = 110,
  Main = 201,
  Vision = 203,
  Pallet = 204,
  Welding = 205,
  Stamping = 205,
  AutoTune = 207,
  RecordReplay = 208,
  ConveyorTracking = 210,
  SeamTracking = 211,
  Search = 212,
};

inline constexpr std::size_t kLogCapacity = 200;
inline constexpr std::size_t kLogTextSize = 256;

struct sys_log_info_t {
  std::uint32_t number = 0;  ///< Counts from 1.
  sys_datetime_t time;
  LogLevel level = LogLevel::Info;
  LogModule module = LogModule::None;
  std::int32_t code = 0;
  FixedText<kLogTextSize> text;

  /// As the operator sees it: module x 1000 + code.
  std::int32_t message_number() const { return static_cast<std::int32_t>(module) * 1000 + code; }
};

/// Appends a record with exactly this text. Levels above Info are dropped.
void sys_log_text(LogLevel level, LogModule module, int code, std::string_view text);

/// An argument of a message as it is shown: a text that names where the bytes of a file on trial stand names the file
/// itself, by the name that it is put in place as (`platform::named_in_messages`), whichever reader says it.
template <class Argument>
decltype(auto) shown_argument(const Argument& argument) {
  if constexpr (std::is_pointer_v<Argument> && std::is_convertible_v<Argument, std::string_view>) {
    return argument != nullptr ? platform::named_in_messages(argument) : std::string_view();
  } else if constexpr (std::is_class_v<Argument> && std::is_convertible_v<const Argument&, std::string_view>) {
    return platform::named_in_messages(argument);
  } else {
    return (argument);
  }
}

template <class... Arguments>
void sys_log_msg(LogLevel level, LogModule module, int code, std::string_view format, const Arguments&... arguments) {
  sys_log_text(level, module, code, format_text<kLogTextSize>(format, shown_argument(arguments)...));
}

/// The oldest record in the ring whose number is above `number`. Not for the real-time cycles.
std::optional<sys_log_info_t> sys_log_get_next(std::uint32_t number);

/// Empties the ring and starts the numbers anew.
void sys_log_init();

}  // namespace tesmar
