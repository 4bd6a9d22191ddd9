#include "controller/core/clock.h"

#include <chrono>

#include "controller/platform/host.h"
#include "controller/platform/realtime.h"

namespace tesmar {
namespace {

constexpr int kTmFirstYear = 1900;

bool exists(const sys_datetime_t& t) {
  const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
  return within(t.year, 1970, 9999) && within(t.month, 1, 12) && within(t.day, 1, 31) &&
         (std::chrono::year(t.year) / t.month / t.day).ok() && within(t.hour, 0, 23) && within(t.minute, 0, 59) &&
         within(t.second, 0, 59);
}

}  // namespace

// The kernel's clock starts at boot, and no process runs within its first millisecond.
std::int64_t sys_get_time_ns() { return platform::monotonic_ns(); }

void sys_nanosleep_to_ns(std::int64_t deadline_ns) { platform::sleep_until_ns(deadline_ns); }

sys_datetime_t to_datetime(std::time_t time) {
  std::tm t{};
  localtime_r(&time, &t);
  return {t.tm_year + kTmFirstYear, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

sys_datetime_t sys_get_datetime() { return to_datetime(platform::wall_clock()); }

bool sys_set_datetime(const sys_datetime_t& datetime) {
  if (!exists(datetime)) return false;
  std::tm fields{.tm_sec = datetime.second,
                 .tm_min = datetime.minute,
                 .tm_hour = datetime.hour,
                 .tm_mday = datetime.day,
                 .tm_mon = datetime.month - 1,
                 .tm_year = datetime.year - kTmFirstYear,
                 .tm_isdst = -1};
  const std::time_t time = std::mktime(&fields);
  return time != -1 && platform::set_wall_clock(time);
}

}  // namespace tesmar
