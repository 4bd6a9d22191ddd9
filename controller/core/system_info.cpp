#include "controller/core/system_info.h"

#include <cstdio>

#include "controller/platform/host.h"

namespace tesmar {
namespace {

constexpr int kFirstFastImage = 2;
constexpr int kQueuedMotionCycles = 5;

Target g_target = kArmTarget;

}  // namespace

void sys_data_init(const Target& target) {
  g_target = target;
  ECAT_COM_TIME_IN_US =
      sys_get_os_version().major >= kFirstFastImage ? target.bus_cycle_us : target.bus_cycle_on_old_images_us;
  ECAT_COM_TIME = ECAT_COM_TIME_IN_US / 1e6;
  ECAT_SRV_LOOP_TIME_IN_US = target.motion_cycle_us;
  ECAT_SRV_LOOP_TIME = ECAT_SRV_LOOP_TIME_IN_US / 1e6;
  ECAT_SRV_INT_NUM = ECAT_SRV_LOOP_TIME_IN_US / ECAT_COM_TIME_IN_US;
  ECAT_SRV_INT_FIFO_LEN = kQueuedMotionCycles * ECAT_SRV_INT_NUM;
  PLC_LOOP_CYCLE_IN_MS = target.plc_cycle_ms;
  PLC_TC_CNT_OFFSET = target.plc_timer_offset_ms;
  VP_STOP_STEP_CNT_NUM = target.stop_step_limit;
  VP_TEST_MOVE_CHECK_NUM = VP_TEST_REV_MOVE_CHECK_NUM = target.check_step_limit;
}

const Target& sys_get_target() { return g_target; }

Version sys_get_os_version() {
  const std::string release = platform::os_release();
  constexpr const char* kDigits = "0123456789";
  for (auto at = release.find_first_of(kDigits); at != std::string::npos; at = release.find_first_of(kDigits, at + 1)) {
    Version version;
    if (std::sscanf(&release[at], "%9d.%9d.%9d", &version.major, &version.minor, &version.patch) == 3) return version;
  }
  return {};
}

std::string sys_get_cpu_name() { return platform::cpu_name(); }

}  // namespace tesmar
