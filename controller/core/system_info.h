/// Who this controller is and how fast its cycles run. `sys_data_init` sets it all before any thread starts; after that
/// it is constant and any thread may read it.
#pragma once

#include <cstdint>
#include <string>

#include "controller/target.h"

namespace tesmar {

inline std::int32_t ECAT_COM_TIME_IN_US = 1000;  ///< The EtherCAT cycle.
inline double ECAT_COM_TIME = 0.001;
inline std::int32_t ECAT_SRV_LOOP_TIME_IN_US = 16000;  ///< The motion cycle.
inline double ECAT_SRV_LOOP_TIME = 0.016;
inline std::int32_t ECAT_SRV_INT_NUM = 16;       ///< Set-points per motion cycle.
inline std::int32_t ECAT_SRV_INT_BUFF_NUM = 2;   ///< Motion cycles buffered ahead of the drives.
inline std::int32_t ECAT_SRV_INT_FIFO_LEN = 80;  ///< Length of a drive's set-point queue.
inline std::int32_t PLC_LOOP_CYCLE_IN_MS = 16;
inline std::int32_t PLC_TC_CNT_OFFSET = 8;  ///< ms added to a PLC timer's count when it is compared.
inline std::int32_t VP_STOP_STEP_CNT_NUM = 75;
inline std::int32_t VP_TEST_MOVE_CHECK_NUM = 350;
inline std::int32_t VP_TEST_REV_MOVE_CHECK_NUM = 350;

void sys_data_init(const Target& target);
const Target& sys_get_target();

struct Version {
  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t patch = 0;
};

inline constexpr Version kSoftwareVersion{1, 5, 0};
constexpr std::int32_t Arc_get_build_time() { return 23010617; }

inline int sys_get_platform_id() { return sys_get_target().platform_id; }
inline const char* sys_get_platform_str() { return sys_get_target().model; }
/// The first "major.minor.patch" in the image's name; zeros when it has none.
Version sys_get_os_version();
std::string sys_get_cpu_name();

}  // namespace tesmar
