#include "controller/app/production_log.h"

#include "controller/core/files.h"
#include "controller/core/format.h"
#include "controller/core/log.h"
#include "controller/platform/log_file.h"

namespace tesmar {
namespace {

constexpr auto kFile = kTempFolder + "production.log";
constexpr auto kOlderFile = kTempFolder + "production_1.log";
constexpr std::uint64_t kMaxSize = 2 << 20;

std::uint32_t g_last_written = 0;
platform::LogFile g_log(kFile, platform::Rotation{.older = kOlderFile, .bound = kMaxSize});

const char* level_tag(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "[error] ";
    case LogLevel::Warning: return "[warn ] ";
    case LogLevel::Info: return "[info ] ";
    default: return "[debug] ";
  }
}

std::string line_of(const sys_log_info_t& record) {
  const sys_datetime_t& t = record.time;
  // Texts can come from outside, and must not be able to forge a line.
  return platform::log_line(format_text<2 * kLogTextSize>("%04d-%02d-%02d %02d:%02d:%02d %s%05d %s", t.year, t.month,
                                                          t.day, t.hour, t.minute, t.second, level_tag(record.level),
                                                          record.message_number(), record.text));
}

}  // namespace

void production_log_init() {
  g_last_written = 0;
  g_log.forget_refusal();
}

void production_log_flush() {
  std::string lines;
  std::uint32_t number = g_last_written;
  for (std::size_t count = 0; count < kLogCapacity; ++count) {
    const std::optional<sys_log_info_t> record = sys_log_get_next(number);
    if (!record) break;
    number = record->number;
    lines += line_of(*record);
  }
  if (lines.empty()) return;

  // What could not be written is offered again, for as long as the ring keeps it.
  if (g_log.append(lines)) g_last_written = number;
}

}  // namespace tesmar
