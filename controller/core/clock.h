/// Every clock read and every sleep of the controller, so that a test can run it in simulated time. Any thread.
#pragma once

#include <cstdint>
#include <ctime>

namespace tesmar {

/// The monotonic clock. It never reads 0, not even in milliseconds: callers use 0 for "not started".
std::int64_t sys_get_time_ns();
inline std::uint64_t sys_get_time_us() { return static_cast<std::uint64_t>(sys_get_time_ns()) / 1000; }
inline std::uint64_t sys_get_time_msec() { return sys_get_time_us() / 1000; }

void sys_nanosleep_to_ns(std::int64_t deadline_ns);
inline void sys_sleep_us(std::int64_t duration_us) { sys_nanosleep_to_ns(sys_get_time_ns() + duration_us * 1000); }
inline void sys_sleep_ms(std::int64_t duration_ms) { sys_sleep_us(duration_ms * 1000); }

/// Local date and time.
struct sys_datetime_t {
  std::int32_t year = 0;   ///< Four digits.
  std::int32_t month = 0;  ///< 1 to 12.
  std::int32_t day = 0;
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t second = 0;
  std::int32_t weekday = 0;  ///< 0 is Sunday.

  bool operator==(const sys_datetime_t&) const = default;
};

/// These three may read the time zone's file: not for the real-time cycles.
sys_datetime_t to_datetime(std::time_t time);
sys_datetime_t sys_get_datetime();
/// False for a date that does not exist, or when the clock cannot be set. The weekday is not read.
bool sys_set_datetime(const sys_datetime_t& datetime);

}  // namespace tesmar
