#include "controller/fieldbus/registers/retained_registers.h"

#include <algorithm>

#include "controller/core/files.h"
#include "controller/core/registers.h"
#include "controller/fieldbus/bytes.h"

namespace tesmar {
namespace {

constexpr auto kPath = kConfigFolder + "reg_retain.data";
constexpr std::uint64_t kRetryMs = 1000;

/// The file holds nothing else, each with its low byte first.
using Retained = std::array<std::uint16_t, 100>;

sys_mutex_t g_mutex;
Retained g_saved;
std::optional<std::uint64_t> g_failed_ms;

Retained read_registers() {
  Retained values{};
  sys_reg_read_multiple_user(0, values);
  return values;
}

/// The periodic saves log the first failure of a run; a keeping write logs each, since each refuses a change.
bool save(const Retained& values, bool log_failure) {
  LittleEndianWriter file;
  for (const std::uint16_t value : values) file.u16(value);
  if (save_file(kPath, std::string(file.bytes().begin(), file.bytes().end()), {.log_failure = log_failure})) {
    g_saved = values;
    g_failed_ms.reset();
    return true;
  }
  g_failed_ms = sys_get_time_msec();
  return false;
}

}  // namespace

void retained_registers_init() {
  const std::lock_guard lock(g_mutex);
  g_saved = {};
  g_failed_ms.reset();
}

void retained_registers_restore() {
  const std::lock_guard lock(g_mutex);
  const std::string content = read_file(kPath, 0, sizeof(Retained)).value_or("");
  const Bytes bytes(content.begin(), content.end());
  LittleEndianReader file(bytes);
  for (std::uint16_t& value : g_saved) value = file.u16();
  sys_reg_write_multiple_user(0, g_saved);
}

void retained_registers_save() {
  const std::lock_guard lock(g_mutex);
  save(read_registers(), !g_failed_ms);
}

void retained_registers_save_changes() {
  const std::lock_guard lock(g_mutex);
  const Retained values = read_registers();
  if (g_failed_ms ? sys_get_time_msec() - *g_failed_ms >= kRetryMs : values != g_saved) save(values, !g_failed_ms);
}

bool retained_registers_keep(int first, std::span<const std::uint16_t> values, const RegisterWrite& write) {
  if (first < 0 || first >= std::ssize(g_saved)) return write();
  const std::lock_guard lock(g_mutex);
  Retained image = read_registers();
  const auto count = std::min(values.size(), g_saved.size() - static_cast<std::size_t>(first));
  std::copy_n(values.begin(), count, image.begin() + first);
  // Written before the lock is let go: a pass that took it between the save and the write would find the old values
  // unlike the new ones saved, and save them over.
  return ((image == g_saved && !g_failed_ms) || save(image, true)) && write();
}

}  // namespace tesmar
