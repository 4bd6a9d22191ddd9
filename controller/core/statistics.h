/// How regularly the threads run and how long their cycles take. Each record is written by its own thread and read by
/// the RPC thread, under a mutex held for a copy.
#pragma once

#include <cstdint>

#include "controller/core/mutex.h"

namespace tesmar {

/// Microseconds; all 0 until something was measured.
struct sys_statis_t {
  struct Span {
    std::uint64_t last = 0;
    std::uint64_t longest = 0;
    std::uint64_t shortest = 0;
  };
  Span period;
  Span run;
};

class CycleStatistics {
 public:
  void reset();
  /// Records a cycle that began at `start_us` and has run until now.
  void update(std::uint64_t start_us);
  sys_statis_t read() const;

 private:
  mutable sys_mutex_t mutex_;
  sys_statis_t figures_;
  std::uint64_t cycles_ = 0;
  std::uint64_t previous_start_us_ = 0;
};

inline CycleStatistics g_mot_task_stat;  ///< The real-time cycle up to the end of motion.
inline CycleStatistics g_ecat_task_stat;
inline CycleStatistics g_plc_task_stat;
inline CycleStatistics g_app_task_stat;  ///< The real-time cycle with the packages.
inline CycleStatistics g_se_task_stat;

}  // namespace tesmar
