#include "controller/motion/cycle/supervision.h"

#include <charconv>
#include <cmath>

#include "controller/devices/ethercat/ecat_app.h"

namespace tesmar {
namespace {

constexpr double kPerCent = 0.01;

/// A threshold of 0 is off.
bool exceeds(double value, double threshold) { return threshold > 0 && std::abs(value) > threshold; }

std::optional<MotMsg> check_error_limits(const mot_cfg_motion& cfg, const FollowingError& error) {
  if (exceeds(error.pos, cfg.err_pos)) return MotMsg::PositionError;
  if (exceeds(error.vel, cfg.err_vel)) return MotMsg::VelocityError;
  if (exceeds(error.trq, cfg.err_trq * kPerCent)) return MotMsg::TorqueError;
  return std::nullopt;
}

/// The factor on the per-joint collision thresholds; 0 switches them off.
double collision_scale(const mot_cfg_motion& cfg, const MotionSettings& settings, Activity activity) {
  if (activity == Activity::Jog) return cfg.col_sup_jog ? 1 : 0;
  const bool on = activity == Activity::Path && cfg.col_sup_path && settings.col_sup_on;
  return on ? settings.col_sup_level * kPerCent : 0;
}

std::optional<MotMsg> check_collision(const mot_cfg_col_sup& cfg, double top_speed, double scale,
                                      const FollowingError& error) {
  if (std::abs(error.commanded_vel) < cfg.trigger_ratio * top_speed) return std::nullopt;
  if (exceeds(error.trq, cfg.trq_err_ratio * scale)) return MotMsg::TorqueError;
  if (exceeds(error.vel, cfg.vel_err_ratio * top_speed * scale)) return MotMsg::VelocityError;
  return std::nullopt;
}

std::optional<Fault> check_overload(const mot_cfg_col_sup& cfg, float program_limit, const srv_feedback_t& measured,
                                    int joint) {
  if (exceeds(measured.torque_ratio, cfg.trq_limit) || exceeds(measured.torque_ratio, program_limit)) {
    return Fault{mot_error_code::TorqueLimit, StopKind::Quick, MotMsg::TorqueLimit, joint + 1};
  }
  if (exceeds(measured.load_ratio, cfg.load_ratio_limit)) {
    return Fault{mot_error_code::LoadLimit, StopKind::Controlled, MotMsg::LoadLimit, joint + 1};
  }
  return std::nullopt;
}

/// The fewest digits that read back as the same number, as the file holds it.
struct Shortest {
  explicit Shortest(double value) : length(std::to_chars(digits.begin(), digits.end(), value).ptr - digits.data()) {}
  std::string_view text() const { return {digits.data(), length}; }

  std::array<char, 32> digits{};
  std::size_t length;
};

}  // namespace

bool report_positions(const mot_common& common, const AxisValues& positions, Complaints complaints) {
  bool sound = true;
  for (int i = 0; i < common.axis_count; ++i) {
    const rob_joint& axis = common.axis(i);
    const double position = positions[i];
    if (position >= axis.pos_min && position <= axis.pos_max) continue;

    const int slot = common.axis_slot[i];
    const double width = axis.pos_max - axis.pos_min;
    const bool zero_set = common.motor_zero[slot] != 0;
    if (!zero_set || (position >= axis.pos_min - width && position <= axis.pos_max + width)) {
      if (complaints == Complaints::All)
        mot_log(MotMsg::OutsideLimits, kSlotNames[slot], position, axis.pos_min, axis.pos_max);
    } else {
      mot_log(MotMsg::SenselessMotorZero, kSlotNames[slot], Shortest(common.motor_zero[slot]).text(), position,
              axis.pos_min, axis.pos_max);
      sound = false;
    }
  }
  return sound;
}

CellInputs read_cell_inputs(const MotionSettings& settings) {
  CellInputs cell{.system = io_read_sys_all(), .bus_started = ecat_is_init_ok(), .bus_in_op = ecat_all_slaves_in_op()};
  const auto& in = cell.system.inputs;
  if (in[kSysDiRemoteMode]) {
    cell.mode = mot_op_mode::Remote;
  } else if (in[kSysDiAutoMode]) {
    cell.mode = mot_op_mode::Auto;
  }
  cell.enabling_switch = in[kSysDiEnablingSwitch];
  if (!cell.bus_started) return cell;

  cell.emergency_stop = !(in[kSysDiPendantEstop] && in[kSysDiCabinetEstop] && in[kSysDiExternalEstop]);
  cell.auto_stop = cell.mode != mot_op_mode::Manual && !(in[kSysDiAutoStop] && in[kSysDiAutoStop2]);
  cell.collision = settings.collision_di && !io_read_ext_di(*settings.collision_di);
  return cell;
}

std::optional<Fault> find_standing_fault(const mot_common& common, const CellInputs& inputs, bool ignore_collision,
                                         const Drives& drives) {
  if (!inputs.bus_started || common.axis_count == 0) return std::nullopt;

  bool bus_lost = !inputs.bus_in_op;
  bool drive_error = false;
  for (int i = 0; i < common.axis_count; ++i) {
    const srv_feedback_t& drive = drives.feedback(i);
    bus_lost |= !drive.online || !drive.operational;
    drive_error |= drive.error_code != 0;
  }
  if (bus_lost) return Fault{mot_error_code::Ethercat, StopKind::PowerOff, MotMsg::BusLost};
  if (drive_error) return Fault{mot_error_code::Servo, StopKind::PowerOff};
  if (inputs.emergency_stop) return Fault{mot_error_code::EmergencyStop, StopKind::Quick, MotMsg::EmergencyStop};
  if (inputs.collision && !ignore_collision)
    return Fault{mot_error_code::CollisionInput, StopKind::Quick, MotMsg::CollisionInput};
  if (inputs.auto_stop) return Fault{mot_error_code::AutoStop, StopKind::Controlled, MotMsg::AutoStop};
  return std::nullopt;
}

std::optional<Fault> find_axis_fault(const mot_common& common, const MotionSettings& settings, const Drives& drives,
                                     Activity activity) {
  if (const std::optional<int> axis = drives.first_disabled()) {
    return Fault{mot_error_code::Servo, StopKind::PowerOff, MotMsg::ServoDroppedOut, *axis + 1};
  }
  const mot_cfg& cfg = common.cfg;
  const double scale = collision_scale(cfg.motion, settings, activity);
  for (int i = 0; i < common.axis_count; ++i) {
    const bool on_robot = i < common.robot_dof();
    if (on_robot) {
      if (auto fault = check_overload(cfg.robot.col_sup[i], settings.trq_limits[i], drives.feedback(i), i))
        return fault;
      if (activity == Activity::HandGuided) continue;
    }
    const FollowingError error = drives.following_error(common, i);
    std::optional<MotMsg> cause = check_error_limits(cfg.motion, error);
    if (!cause && on_robot) cause = check_collision(cfg.robot.col_sup[i], common.axis(i).m_vel_max, scale, error);
    if (cause) return Fault{mot_error_code::Collision, StopKind::Quick, cause, i + 1};
  }
  return std::nullopt;
}

}  // namespace tesmar
