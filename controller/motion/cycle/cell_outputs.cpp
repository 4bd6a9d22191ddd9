#include "controller/motion/cycle/cell_outputs.h"

#include <algorithm>
#include <cmath>

#include "controller/devices/plc/plc.h"

namespace tesmar {
namespace {

// The first relay of each group.
constexpr int kSmSystemInputs = 0;
constexpr int kSmSystemOutputs = 16;
constexpr int kSmAxisEnabled = 50;  // This and the next two by axis slot.
constexpr int kSmAxisError = 70;
constexpr int kSmAxisMoving = 90;
constexpr int kSmState = 110;
constexpr int kSmMode = 120;
constexpr int kSmFlags = 130;
constexpr int kSmInZone = 200;
constexpr int kSmNoEntry = 240;

constexpr int kSystemRelays = 8;
constexpr double kMovingSpeedRatio = 0.001;

}  // namespace

void write_system_outputs(const mot_motion_info& info) {
  const bool alarm = info.error_code != mot_error_code::None;
  const bool holding = info.state >= MOT_STATE_ENABLE;
  io_write_sys_do(kSysDoReady, info.ecat_ready && !alarm);
  io_write_sys_do(kSysDoBrakeReleased, holding);
  io_write_sys_do(kSysDoEnabled, holding);
  io_write_sys_do(kSysDoAlarm, alarm);
  // Torque stays permitted until an emergency stop has brought the robot to rest on its path.
  io_write_sys_do(kSysDoServoSto, !info.emergency_stop || info.state > MOT_STATE_DISABLE);
}

void write_special_relays(const mot_common& common, const SystemIo& system, const mot_motion_info& info) {
  const auto relays = plc_get_sm_buffer();
  std::copy_n(system.inputs.begin(), kSystemRelays, &relays[kSmSystemInputs]);
  std::copy_n(system.outputs.begin(), kSystemRelays, &relays[kSmSystemOutputs]);

  for (int slot = 0; slot < kMaxAxes; ++slot) {
    const mot_joint_info& axis = info.axes[slot];
    relays[kSmAxisEnabled + slot] = axis.srv_enabled;
    relays[kSmAxisError + slot] = axis.err_code != 0;
    relays[kSmAxisMoving + slot] = std::abs(axis.joint_vel) > kMovingSpeedRatio * common.joints[slot].vel_max;
  }
  for (int state = MOT_STATE_ERROR; state <= MOT_STATE_DRAG; ++state) relays[kSmState + state] = info.state == state;
  for (const mot_op_mode mode : {mot_op_mode::Manual, mot_op_mode::Auto, mot_op_mode::Remote}) {
    relays[kSmMode + static_cast<int>(mode)] = info.mode == mode;
  }
  const std::array flags{info.emergency_stop, info.auto_stop,       info.busy,
                         info.ecat_ready,     info.joint_limit_on,  info.has_backup,
                         info.move_forbidden, info.collision_input, info.track.active,
                         info.track.error,    info.search.triggered};
  std::ranges::copy(flags, &relays[kSmFlags]);
  std::ranges::copy(info.in_zone, &relays[kSmInZone]);
  std::ranges::copy(info.no_entry, &relays[kSmNoEntry]);
}

}  // namespace tesmar
