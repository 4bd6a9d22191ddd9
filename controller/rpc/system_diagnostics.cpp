// The system family: cycle statistics, EtherCAT diagnosis, the signal recorder and the soft PLC.
#include <bit>

#include "controller/core/files.h"
#include "controller/core/numbers.h"
#include "controller/core/statistics.h"
#include "controller/devices/ethercat/ecat_app.h"
#include "controller/devices/ethercat/ecat_probe.h"
#include "controller/devices/ethercat/ecat_servo.h"
#include "controller/devices/plc/plc.h"
#include "controller/motion/interface/mot.h"
#include "controller/rpc/families.h"
#include "rpc/system.h"

namespace tesmar {
namespace {

static_assert(kRpcEcatSlaves == kEcatMaxSlaves);

constexpr auto u32(auto value) { return static_cast<std::uint32_t>(value); }
constexpr auto i32(auto value) { return static_cast<std::int32_t>(value); }

rpc_sys_cycle_statis to_wire(const CycleStatistics& statistics) {
  const auto [period, run] = statistics.read();
  return {u32(period.last), u32(period.longest), u32(period.shortest),
          u32(run.last),    u32(run.longest),    u32(run.shortest)};
}

rpc_sys_probe SysGetProbe_Handler() {
  return {.motion = to_wire(g_mot_task_stat),
          .ecat = to_wire(g_ecat_task_stat),
          .plc = to_wire(g_plc_task_stat),
          .app = to_wire(g_app_task_stat),
          .script = to_wire(g_se_task_stat)};
}

/// The pendant shows these as a plain list of numbers.
struct DebugValues {
  EcatPhaseMaxima ecat_longest_ns;
  std::array<std::int32_t, 2> unused1{};
  std::int32_t time_base_ns, drift_correction_ns, clock_difference_ns;
  std::array<std::int32_t, 7> motion;
  std::array<std::int32_t, 2> unused2{};
  std::int32_t first_drive_queue_level;
  std::array<std::int32_t, kMaxRobotJoints> torque_per_mille{}, load_rate{};
};

rpc_sys_debug_values SysGetProbeDebug_Handler() {
  const ecat_debug_info_t ecat = ecat_get_debug_info();
  DebugValues values{.ecat_longest_ns = ecat.longest_ns,
                     .time_base_ns = ecat.time_base_ns,
                     .drift_correction_ns = ecat.drift_correction_ns,
                     .clock_difference_ns = ecat.clock_difference_ns,
                     .motion = mot_get_debug_info(),
                     .first_drive_queue_level = ecat_dev_read_servo(0).value_or(ecat_servo_info_t{}).queue_level};
  const mot_motion_info status = mot_get_motion_info();
  for (int joint = 0; joint < kMaxRobotJoints; ++joint) {
    values.torque_per_mille[joint] = saturate<std::int32_t>(status.axes[joint].fbk_motor_trq * 1000);
    values.load_rate[joint] = static_cast<std::uint16_t>(status.axes[joint].load_rate);
  }
  return std::bit_cast<rpc_sys_debug_values>(values);
}

rpc_sys_ecat_net_info SysGetEcatInfo_Handler() {
  const ecat_net_info_t network = ecat_app_get_network();
  rpc_sys_ecat_net_info reply{u32(network.cycle_time_us), u32(network.dc_shift_us), u32(network.slave_count)};
  for (int i = 0; i < network.slave_count; ++i) {
    const ecat_net_slave_t& slave = network.slaves[i];
    reply.slaves[i] = {.name = slave.name,
                       .vendor_id = slave.vendor_id,
                       .product_code = slave.product_code,
                       .position = u32(slave.position),
                       .device_count = u32(slave.count),
                       .uses_dc = slave.distributed_clock,
                       .operational = slave.operational,
                       .al_state = slave.al_state,
                       .online = slave.online,
                       .dc_diff = slave.clock_difference_ns};
  }
  return reply;
}

rpc_sys_ecat_diag_info SysGetEcatDiag_Handler() {
  const ecat_diag_info_t diagnosis = ecat_app_get_diagnosis();
  rpc_sys_ecat_diag_info reply{.slave_count = u32(diagnosis.slave_count),
                               .clock_diff = diagnosis.clock_difference_ns,
                               .incomplete_cycles = i32(diagnosis.errors.working_counter),
                               .clock_read_failures = i32(diagnosis.errors.reference_clock),
                               .link_losses = i32(diagnosis.errors.link_losses),
                               .link_up = diagnosis.link_up,
                               .bus_in_op = diagnosis.bus_in_op};
  for (int i = 0; i < diagnosis.slave_count; ++i) {
    const EcatSlaveDiagnosis& slave = diagnosis.slaves[i];
    reply.dc_diff[i] = slave.clock_difference_ns;
    reply.online[i] = slave.online;
    reply.operational[i] = slave.operational;
    for (int k = 0; k < kEcatErrorCounterBytes; ++k) reply.error_registers[k][i] = slave.error_counters[k];
  }
  return reply;
}

RpcStatus SysSaveEcatProbe_Handler() {
  const bool saved = ecat_probe_save(std::string(kTempFolder) + "ecat.log");
  if (!saved) kMainMessages.warning(MainMessage::ProbeNotSaved);
  return {saved};
}

rpc_checked<rpc_sys_ecat_probe_block> SysGetEcatProbeData_Handler(const rpc_sys_ecat_probe_request& request) {
  std::array<EcatProbeSample, kEcatProbeWindow> samples{};
  const bool found = ecat_probe_get(request.axis, request.first_sample, samples);
  return {found, std::bit_cast<rpc_sys_ecat_probe_block>(samples)};
}

}  // namespace

void rpc_sys_diagnostics_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcSysGetProbe, SysGetProbe_Handler);
  server.RegFunc(kRpcSysGetProbeDebug, SysGetProbeDebug_Handler);

  server.RegFunc(kRpcSysGetEcatInfo, SysGetEcatInfo_Handler);
  server.RegFunc(kRpcSysGetEcatDiagnosis, SysGetEcatDiag_Handler);
  server.RegFunc(kRpcSysSaveEcatProbe, SysSaveEcatProbe_Handler);
  server.RegFunc(kRpcSysResetEcatProbe, ecat_probe_reset);
  server.RegFunc(kRpcSysGetEcatProbeData, SysGetEcatProbeData_Handler);

  server.RegFunc(kRpcSysGetPlcProbe, [] { return std::bit_cast<rpc_sys_plc_probe>(plc_get_probe()); });
  server.RegFunc(kRpcSysSavePlcProbe, [] {});  // Accepted for the clients that send it.
  server.RegFunc(kRpcSysReopenPlc, plc_reopen);
}

}  // namespace tesmar
