#include "controller/core/log.h"

#include "controller/core/mutex.h"
#include "controller/platform/host.h"

namespace tesmar {
namespace {

/// The time stays raw until it is read, because converting it may read the time zone's file.
struct Entry {
  sys_log_info_t record;
  std::time_t time = 0;
};

sys_mutex_t g_mutex;
std::array<Entry, kLogCapacity> g_ring;
std::uint32_t g_newest = 0;

}  // namespace

void sys_log_init() {
  const std::lock_guard lock(g_mutex);
  g_newest = 0;
}

void sys_log_text(LogLevel level, LogModule module, int code, std::string_view text) {
  if (level > LogLevel::Info) return;
  Entry entry{{.level = level, .module = module, .code = code, .text = text}, platform::wall_clock()};
  const std::lock_guard lock(g_mutex);
  entry.record.number = ++g_newest;
  g_ring[g_newest % kLogCapacity] = entry;
}

std::optional<sys_log_info_t> sys_log_get_next(std::uint32_t number) {
  Entry entry;
  {
    const std::lock_guard lock(g_mutex);
    if (number >= g_newest) return std::nullopt;
    const std::uint32_t next = g_newest - number > kLogCapacity ? g_newest - kLogCapacity + 1 : number + 1;
    entry = g_ring[next % kLogCapacity];
  }
  entry.record.time = to_datetime(entry.time);
  return entry.record;
}

}  // namespace tesmar
