#include "controller/fieldbus/registers/retained_registers.h"

#include "controller/core/files.h"
#include "controller/core/registers.h"
#include "controller/fieldbus/bytes.h"

namespace tesmar {
namespace {

constexpr char kPath[] = "../config/reg_retain.data";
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

void save(const Retained& values) {
  LittleEndianWriter file;
  for (const std::uint16_t value : values) file.u16(value);
  if (save_file(kPath, std::string(file.bytes().begin(), file.bytes().end()), {.log_failure = !g_failed_ms})) {
    g_saved = values;
    g_failed_ms.reset();
  } else {
    g_failed_ms = sys_get_time_msec();
  }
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
  save(read_registers());
}

void retained_registers_save_changes() {
  const std::lock_guard lock(g_mutex);
  const Retained values = read_registers();
  if (g_failed_ms ? sys_get_time_msec() - *g_failed_ms >= kRetryMs : values != g_saved) save(values);
}

}  // namespace tesmar
