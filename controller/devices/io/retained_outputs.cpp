#include "controller/devices/io/retained_outputs.h"

#include <algorithm>
#include <utility>

#include "controller/core/files.h"
#include "controller/core/kept_values.h"
#include "controller/devices/io/io.h"

namespace tesmar {
namespace {

constexpr char kFile[] = "../config/do_retain.data";

std::string states_in_force() {
  const UserIo io = io_read_ext_all();
  return {io.digital_outputs.begin(), io.digital_outputs.end()};
}

}  // namespace

void RetainedOutputs::restore() {
  const io_cfg cfg = io_get_cfg();
  const std::optional<std::string> states = cfg.retain_do == 1 ? read_file(kFile) : std::nullopt;
  if (!states || states->size() != kIoDigitalCount) return;
  last_offered_ = *states;
  for (int point = 0; point < kIoDigitalCount; ++point) {
    // Restored, "brake released" would open the brakes until the next cycle took it back.
    const bool system_signal = cfg.sys_io.enable != 0 && std::ranges::count(cfg.sys_io.outputs, point + 1) != 0;
    if (!system_signal) io_write_ext_do(point, (*states)[point] != 0);
  }
}

void RetainedOutputs::save() {
  if (io_get_cfg().retain_do != 1) return;
  // While a failed save waits to be tried again, the retry writes the newest states.
  const std::string states = states_in_force();
  if (std::exchange(last_offered_, states) == states || save_pending(kFile)) return;
  static_cast<void>(
      set_kept(Keeping::Retried, kFile,
               {.apply = [] { return true; }, .save = [] { return save_file(kFile, states_in_force()); }}));
}

}  // namespace tesmar
