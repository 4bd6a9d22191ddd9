#include "controller/devices/io/retained_outputs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "controller/core/files.h"
#include "controller/core/kept_values.h"
#include "controller/core/line_values.h"
#include "controller/core/mutex.h"
#include "controller/core/placed_files.h"
#include "controller/devices/io/io.h"
#include "controller/platform/kept_file.h"

namespace tesmar {
namespace {

constexpr auto kFile = kConfigFolder + "do_retain.data";
constexpr int kGroupSize = 8;
/// One byte for each output: a larger file is not this one.
constexpr std::size_t kFileBound = kIoDigitalCount;

sys_mutex_t g_mutex;
/// What the file holds, as far as this run knows; nothing until the outputs are restored.
std::optional<std::string> g_kept;

std::string current_states() {
  const UserIo io = io_read_ext_all();
  return {io.digital_outputs.begin(), io.digital_outputs.end()};
}

/// Saves the states that these outputs make, then lets `write` make them.
std::optional<bool> keep(int first, std::span<const bool> states, auto write) {
  const std::lock_guard lock(g_mutex);
  if (!g_kept || first < 0 || first + std::ssize(states) > kIoDigitalCount || io_get_cfg().retain_do != 1) {
    return write();
  }
  std::string kept = current_states();
  std::ranges::copy(states, kept.begin() + first);
  // Nothing where the save fails, which says why.
  std::optional<bool> written;
  static_cast<void>(set_kept(Keeping::SavedFirst, kFile,
                             {.apply =
                                  [&] {
                                    written = write();
                                    return written.value_or(false);
                                  },
                              .save =
                                  [&] {
                                    if (!save_file(kFile, kept)) return false;
                                    g_kept = kept;
                                    return true;
                                  },
                              .unchanged = kept == *g_kept}));
  return written;
}

/// The states that the file holds, when it holds one for each output. One that cannot be read is named and set aside,
/// one of another length named and kept as ".bad", before anything saves over it.
std::optional<std::string> read_states(std::string_view path = kFile) {
  const platform::KeptFile file = platform::read_kept_file(path, kFileBound);
  report_unreadable(path, file);
  if (file.status != platform::KeptFile::Status::Read) return std::nullopt;
  if (file.content.size() == kIoDigitalCount) return file.content;
  report_damaged(path, file,
                 "it holds " + std::to_string(file.content.size()) + " states, not one for each of the " +
                     std::to_string(kIoDigitalCount) + " outputs");
  return std::nullopt;
}

/// Writes the states in force, as a retry does too, and remembers them as kept.
bool save_states() {
  const std::lock_guard lock(g_mutex);
  const std::string states = current_states();
  if (!save_file(kFile, states)) return false;  // Logs why.
  g_kept = states;
  return true;
}

}  // namespace

void add_retained_outputs_checker() {
  // The start reads the file only where the outputs are retained; without that, no content of it is refused.
  add_file_checker(
      {.folder = kConfigFolder,
       .name = std::string(std::string_view(kFile).substr(kConfigFolder.view().size())),
       .reads = [](const std::string& path) { return io_get_cfg().retain_do != 1 || read_states(path).has_value(); }});
}

void forget_retained_outputs() {
  const std::lock_guard lock(g_mutex);
  g_kept.reset();
}

void RetainedOutputs::restore() {
  const io_cfg cfg = io_get_cfg();
  const std::optional<std::string> states = cfg.retain_do == 1 ? read_states() : std::nullopt;
  const std::lock_guard lock(g_mutex);
  g_kept = "";
  if (!states) return;
  g_kept = last_offered_ = *states;
  for (int point = 0; point < kIoDigitalCount; ++point) {
    // Restored, "brake released" would open the brakes until the next cycle took it back.
    const bool system_signal = cfg.sys_io.enable != 0 && std::ranges::count(cfg.sys_io.outputs, point + 1) != 0;
    if (!system_signal) io_write_ext_do(point, (*states)[point] != 0);
  }
}

void RetainedOutputs::save() {
  if (io_get_cfg().retain_do != 1) return;
  const std::string states = current_states();
  {
    const std::lock_guard lock(g_mutex);
    // What a kept write has saved already is not written again.
    if (states == g_kept) last_offered_ = states;
  }
  // While a failed save waits to be tried again, the retry writes the newest states. States offered already are
  // offered again once a client has removed the file, which then holds none of them.
  if (std::exchange(last_offered_, states) == states && !out_of_step_since_saved(kFile)) return;
  if (save_pending(kFile)) return;
  static_cast<void>(set_kept(Keeping::Retried, kFile, {.apply = [] { return true; }, .save = save_states}));
}

std::optional<bool> io_keep_ext_do(int point, bool on) {
  return keep(point, std::array{on}, [&] { return io_write_ext_do(point, on); });
}

std::optional<bool> io_keep_ext_go(int group, int value) {
  if (group < 0 || group >= kIoGroupCount) return io_write_ext_go(group, value);  // Which refuses it.
  std::array<bool, kGroupSize> states{};
  for (int bit = 0; bit < kGroupSize; ++bit) states[static_cast<std::size_t>(bit)] = (value >> bit & 1) != 0;
  return keep(group * kGroupSize, states, [&] { return io_write_ext_go(group, value); });
}

}  // namespace tesmar
