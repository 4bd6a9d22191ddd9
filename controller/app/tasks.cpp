#include "controller/app/tasks.h"

#include "controller/core/clock.h"
#include "controller/core/gpio.h"
#include "controller/core/statistics.h"
#include "controller/core/system_info.h"

namespace tesmar {
namespace {

using Pace = Task::Pace;

constexpr int kMotionPriority = 30;
constexpr int kMotionCpu = 1;

// The order: board GPIO, system I/O, conveyors, motion; the soft PLC unless it has its own thread; then the packages:
// auto-tuning, conveyor tracking, vision, record/replay, welding, stamping, seam tracking.
void rt_task(std::int64_t /*wake_ns*/) {
  const std::uint64_t start_us = sys_get_time_us();
  sys_gpio_loop();
  g_mot_task_stat.update(start_us);
  g_app_task_stat.update(start_us);
}

}  // namespace

// The order: EtherCAT, PLC, real-time, interpreter, registers, Modbus, fieldbus, I/O, welder, remote operation.
std::vector<Task> controller_tasks() {
  const Target& target = sys_get_target();
  std::vector<Task> tasks;
  tasks.push_back({.name = "tesmar_rt",
                   .setup_name = "rt_task",
                   .pace = Pace::Cycle,
                   .period_us = ECAT_SRV_LOOP_TIME_IN_US,
                   .pass = rt_task,
                   .priority = target.motion_is_realtime ? kMotionPriority : kOrdinaryPriority,
                   .cpu = kMotionCpu,
                   .settles = true});
  return tasks;
}

std::vector<Task> service_tasks() { return {}; }

std::int64_t cycle_time_ns() { return sys_get_time_ns(); }

void cycle_sleep_until_ns(std::int64_t deadline_ns) { sys_nanosleep_to_ns(deadline_ns); }

}  // namespace tesmar
