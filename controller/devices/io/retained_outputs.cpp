#include "controller/devices/io/retained_outputs.h"

#include <algorithm>
#include <utility>

#include "controller/core/files.h"
#include "controller/devices/io/io.h"

namespace tesmar {
namespace {

constexpr char kFile[] = "../config/do_retain.data";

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
  const UserIo io = io_read_ext_all();
  const std::string states(io.digital_outputs.begin(), io.digital_outputs.end());
  if (std::exchange(last_offered_, states) != states) static_cast<void>(save_file(kFile, states));  // Logs a failure.
}

}  // namespace tesmar
