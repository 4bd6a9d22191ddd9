#include "controller/app/tasks.h"

#include "controller/core/clock.h"
#include "controller/core/gpio.h"
#include "controller/core/statistics.h"
#include "controller/core/system_info.h"
#include "controller/devices/ethercat/ecat_app.h"
#include "controller/devices/io/io.h"
#include "controller/devices/plc/plc.h"
#include "controller/fieldbus/fieldbus_task.h"
#include "controller/fieldbus/modbus/modbus_server.h"
#include "controller/fieldbus/register_task.h"
#include "controller/fieldbus/remote/remote_app.h"
#include "controller/motion/conveyor/conveyor.h"
#include "controller/motion/interface/mot.h"
#include "controller/packages/conveyor/cnv_track.h"
#include "controller/packages/recplay/recplay.h"
#include "controller/packages/seam/st_system.h"
#include "controller/packages/stamping/stamp_system.h"
#include "controller/packages/tuning/auto_tune.h"
#include "controller/packages/vision/vision.h"
#include "controller/packages/welding/aw_system.h"
#include "controller/packages/welding/welder/aw_welder.h"
#include "controller/rpc/rpc_server.h"
#include "controller/script/engine/engine.h"

namespace tesmar {
namespace {

using Pace = Task::Pace;

constexpr int kBusPriority = 70;
constexpr int kBusFirstCycle = 10;
constexpr int kMotionPriority = 30;
constexpr int kMotionCpu = 1;
constexpr int kPlcCpu = 2;
constexpr int kScriptPauseUs = 100;
constexpr int kPollPeriodUs = 10'000;
constexpr int kRpcWaitUs = 1000;

void ecat_task(std::int64_t wake_ns) {
  const std::uint64_t start_us = sys_get_time_us();
  ecat_app_loop(wake_ns);
  g_ecat_task_stat.update(start_us);
}

void plc_task(std::int64_t /*wake_ns*/) {
  const std::uint64_t start_us = sys_get_time_us();
  plc_loop();
  g_plc_task_stat.update(start_us);
}

// The order: after the soft PLC the packages: auto-tuning, conveyor
// tracking, vision, record/replay, welding, stamping, seam tracking.
void rt_task(std::int64_t wake_ns) {
  const std::uint64_t start_us = sys_get_time_us();
  sys_gpio_loop();
  io_sys_io_loop();
  cnv_loop(ECAT_SRV_LOOP_TIME);
  mot_rt_loop();
  g_mot_task_stat.update(start_us);
  if (!sys_get_target().plc_has_own_thread) plc_task(wake_ns);
  auto_tune_loop();
  cnvtrack_loop();
  recplay_loop();
  aw_loop();
  stamp_loop();
  st_loop();
  g_app_task_stat.update(start_us);
}

void se_task(std::int64_t /*wake_ns*/) {
  const std::uint64_t start_us = sys_get_time_us();
  se_loop();
  se_back_task_loop();
  g_se_task_stat.update(start_us);
}

/// An ordinary thread that runs a module's loop and then pauses.
template <auto kLoop>
Task polling(const char* name, const char* setup_name) {
  return {.name = name, .setup_name = setup_name, .period_us = kPollPeriodUs, .pass = [](std::int64_t) { kLoop(); }};
}

std::unique_ptr<rpc_sock_server> g_rpc_server;

void rpc_task(std::int64_t /*wake_ns*/) { ArcRpc_ServerLoop(g_rpc_server.get(), kRpcWaitUs); }

}  // namespace

// The order: EtherCAT, PLC, real-time, interpreter, registers, Modbus, fieldbus, I/O, welder, remote operation, then
// the cameras and the seam sensor, whose exchanges may block and so have threads of their own.
std::vector<Task> controller_tasks() {
  const Target& target = sys_get_target();
  std::vector<Task> tasks;
  tasks.push_back({.name = "tesmar_ecat",
                   .setup_name = "setup_ecat_task",
                   .pace = Pace::Cycle,
                   .period_us = ECAT_COM_TIME_IN_US,
                   .pass = ecat_task,
                   .priority = kBusPriority,
                   .cpu = target.bus_cpu,
                   .first_cycle = kBusFirstCycle,
                   .settles = true});
  if (target.plc_has_own_thread) {
    tasks.push_back({.name = "tesmar_plc",
                     .setup_name = "plc_task",
                     .pace = Pace::Cycle,
                     .period_us = PLC_LOOP_CYCLE_IN_MS * 1000,
                     .pass = plc_task,
                     .cpu = kPlcCpu,
                     .settles = true});
  }
  tasks.push_back({.name = "tesmar_rt",
                   .setup_name = "rt_task",
                   .pace = Pace::Cycle,
                   .period_us = ECAT_SRV_LOOP_TIME_IN_US,
                   .pass = rt_task,
                   .priority = target.motion_is_realtime ? kMotionPriority : kOrdinaryPriority,
                   .cpu = kMotionCpu,
                   .settles = true});
  tasks.push_back({.name = "tesmar_se", .setup_name = "setup_se_task", .period_us = kScriptPauseUs, .pass = se_task});
  tasks.push_back(polling<se_save_loop>("tesmar_save", "setup_save_task"));
  tasks.push_back(polling<register_task_loop>("tesmar_reg", "setup_reg_task"));
  // This spelling belongs to the text that the log shows when the thread cannot be created: keep it.
  tasks.push_back(polling<modbus_server_loop>("tesmar_modbus", "setup_mobdus_server_task"));
  tasks.push_back(polling<fieldbus_task_loop>("tesmar_fieldbus", "setup_fieldbus_task"));
  tasks.push_back(polling<io_task_loop>("tesmar_io", "setup_io_task"));
  tasks.push_back(polling<aw_welder_loop>("tesmar_welder", "setup_welder_task"));
  tasks.push_back(polling<app_remote_loop>("tesmar_remote", "setup_remote_task"));
  tasks.push_back(polling<VisionLoop>("tesmar_vision", "setup_vision_task"));
  tasks.push_back(polling<st_sensor_loop>("tesmar_sensor", "setup_sensor_task"));
  return tasks;
}

std::vector<Task> service_tasks() {
  return {{.name = "tesmar_rpc",
           .setup_name = "setup_rpc_task",
           .pace = Pace::Own,
           .period_us = kRpcWaitUs,
           .pass = rpc_task,
           .begin = [] { g_rpc_server = ArcRpc_ServerSetup(kRpcPort); },
           .end = [] { g_rpc_server.reset(); }}};
}

std::int64_t cycle_time_ns() { return ecat_get_time_ns(); }

void cycle_sleep_until_ns(std::int64_t deadline_ns) { ecat_nanosleep_to_ns(deadline_ns); }

}  // namespace tesmar
