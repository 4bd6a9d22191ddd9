#include "controller/fieldbus/registers/retained_registers.h"

#include <algorithm>

#include "controller/core/files.h"
#include "controller/core/kept_values.h"
#include "controller/core/line_values.h"
#include "controller/core/placed_files.h"
#include "controller/core/registers.h"
#include "controller/fieldbus/bytes.h"
#include "controller/platform/kept_file.h"

namespace tesmar {
namespace {

constexpr auto kPath = kConfigFolder + "reg_retain.data";

/// The file holds nothing else, each with its low byte first.
using Retained = std::array<std::uint16_t, 100>;

/// Guards what the file holds, and keeps two saves of it apart.
sys_mutex_t g_mutex;
Retained g_saved;

Retained read_registers() {
  Retained values{};
  sys_reg_read_multiple_user(0, values);
  return values;
}

/// Needs the lock.
bool save(const Retained& values) {
  LittleEndianWriter file;
  for (const std::uint16_t value : values) file.u16(value);
  if (!save_file(kPath, std::string(file.bytes().begin(), file.bytes().end()))) return false;
  g_saved = values;
  return true;
}

/// What is in force, saved, and while that fails kept in memory and tried again by the retries of the kept values,
/// which take the lock as any save does.
void save_in_force() {
  static_cast<void>(set_kept(Keeping::Retried, kPath,
                             {.apply = [] { return true; },
                              .save =
                                  [] {
                                    const std::lock_guard lock(g_mutex);
                                    return save(read_registers());
                                  }}));
}

/// A file larger than the registers is not theirs: it is named and set aside, and they start at 0.
platform::KeptFile read_file(std::string_view path) {
  platform::KeptFile kept = platform::read_kept_file(path, sizeof(Retained));
  report_unreadable(path, kept);
  return kept;
}

}  // namespace

void retained_registers_init(bool (*retained)()) {
  const std::lock_guard lock(g_mutex);
  g_saved = {};
  // As the restore reads it: a short file is read, with zeros for what it lacks. The start reads it only where the
  // registers are retained; without that, no content of it is refused.
  add_file_checker({.folder = kConfigFolder,
                    .name = std::string(std::string_view(kPath).substr(kConfigFolder.view().size())),
                    .reads = [retained](const std::string& path) {
                      return !retained() || read_file(path).status == platform::KeptFile::Status::Read;
                    }});
}

void retained_registers_restore() {
  const std::lock_guard lock(g_mutex);
  const platform::KeptFile kept = read_file(kPath);
  const Bytes bytes(kept.content.begin(), kept.content.end());
  LittleEndianReader file(bytes);
  for (std::uint16_t& value : g_saved) value = file.u16();
  sys_reg_write_multiple_user(0, g_saved);
}

void retained_registers_save() { save_in_force(); }

void retained_registers_save_changes() {
  // A save that failed waits for its retry, which writes the newest values.
  if (save_pending(kPath)) return;
  bool unchanged = false;
  {
    const std::lock_guard lock(g_mutex);
    unchanged = read_registers() == g_saved;
  }
  // Unless a client has removed the file since, which then holds nothing of what was answered.
  if (unchanged && !out_of_step_since_saved(kPath)) return;
  save_in_force();
}

bool retained_registers_keep(int first, std::span<const std::uint16_t> values, const RegisterWrite& write) {
  if (first < 0 || first >= std::ssize(g_saved)) return write();
  const std::lock_guard lock(g_mutex);
  Retained image = read_registers();
  const auto count = std::min(values.size(), g_saved.size() - static_cast<std::size_t>(first));
  std::copy_n(values.begin(), count, image.begin() + first);
  // Written before the lock is let go: a pass that took it between the save and the write would find the old values
  // unlike the new ones saved, and save them over.
  return set_kept(Keeping::SavedFirst, kPath,
                  {.apply = write, .save = [&] { return save(image); }, .unchanged = image == g_saved});
}

}  // namespace tesmar
