// The numbers in this file are the register map itself; docs/fieldbus.md lists them for the PLC programmer.
#include "controller/fieldbus/registers/status_image.h"

#include <algorithm>
#include <bitset>
#include <numbers>
#include <utility>

#include "controller/core/numbers.h"
#include "controller/core/system_info.h"
#include "controller/core/units.h"
#include "controller/devices/io/io.h"
#include "controller/fieldbus/remote/remote_app.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/motion/interface/mot_moves.h"
#include "controller/packages/conveyor/cnv_track.h"
#include "controller/script/engine/records.h"

namespace tesmar {
namespace {

constexpr std::uint64_t kHeartbeatMs = 500;
constexpr std::int64_t kMsPerHour = 3'600'000;
constexpr double kRpmPerRadPerSecond = 30 / std::numbers::pi;
constexpr double kPercent = 100;

/// Values for some of the system registers.
class Staging {
 public:
  /// Keeps the low 16 bits of an integer, a flag or an enumerator.
  void word(int number, auto value) {
    values_[number] = static_cast<std::uint16_t>(value);
    written_.set(number);
  }
  void words(int first, const auto& values) {
    for (const auto value : values) word(first++, value);
  }
  void integer(int first, std::int32_t value) { words(first, to_registers(static_cast<std::uint32_t>(value))); }
  void reals(int first, std::initializer_list<double> values) {
    for (const double value : values) words(std::exchange(first, first + 2), float_to_registers(value));
  }

  /// Flag i is bit i % 16 of register i / 16. Bits beyond the flags are 0.
  void bits(int first, int registers, std::span<const bool> flags) {
    for (int i = 0; i < registers; ++i) {
      unsigned mask = 0;
      for (int bit = 0; bit < 16 && 16 * i + bit < std::ssize(flags); ++bit) mask |= flags[16 * i + bit] << bit;
      word(first + i, mask);
    }
  }

  /// Ten registers of two characters each, the earlier in the high byte, filled up with zeros.
  void text(int first, std::string_view text) {
    std::array<std::uint8_t, 20> bytes{};
    std::ranges::copy(cut_text(text, bytes.size()), bytes.begin());
    for (std::size_t i = 0; i < bytes.size(); i += 2) word(first++, bytes[i] << 8 | bytes[i + 1]);
  }

  SystemRegisters commit() const {
    SystemRegisters before;
    const sys_reg_lock bank;
    std::ranges::copy(bank.system(), before.begin());
    for (int number = 0; number < kSystemRegisters; ++number) {
      if (written_[number]) bank.system()[number] = values_[number];
    }
    return before;
  }

 private:
  SystemRegisters values_{};
  std::bitset<kSystemRegisters> written_;
};

void write_identity(Staging& image, const mot_cfg& cfg) {
  image.word(0, 4);
  image.text(1, cfg.robot.name);
  for (const int unused : {11, 21, 31}) image.text(unused, "");
  image.word(41, 1);
  image.integer(42, 5);
  image.integer(44, Arc_get_build_time());
  image.word(51, cfg.robot.type);
  const auto has_drive = [](const mot_cfg_joint& axis) { return axis.node_id != 0; };
  image.word(53, std::ranges::count_if(std::span(cfg.ext.joints).first(cfg.ext.dof), has_drive));
  image.word(54, 0);
}

void write_motion(Staging& image, const mot_motion_info& motion) {
  constexpr double kRoundingSlack = 1e-6;  // 0.29 x 100 is a hair below 29.
  const bool collided = motion.state == MOT_STATE_ERROR && motion.error_code == mot_error_code::Collision;
  image.word(64, motion.error_code);
  image.word(66, motion.error_seq);
  image.word(68, saturate<int>(motion.vel_scale * kPercent + kRoundingSlack));
  image.word(69, motion.busy);
  image.word(80, motion.has_backup);
  image.word(81, motion.move_forbidden);
  image.bits(82, 1, std::array{collided, motion.collision_input, motion.collision_ignored});
  image.word(900, mot_ready_for_move_cmd());
}

void write_times(Staging& image, const se_statistics& statistics) {
  const auto whole_hours = [](std::int64_t ms) { return static_cast<double>(ms / kMsPerHour); };
  image.reals(70, {whole_hours(statistics.live_ms), whole_hours(statistics.run_ms)});
  image.reals(74, {0, 0, 0});  // Reserved for times that the interpreter does not keep.
}

void write_tool_centre_point(Staging& image, const RegisterPass& pass) {
  image.word(86, pass.script.active_user + 1);
  image.word(87, pass.script.active_tool + 1);
  image.word(88, 0);

  const mot_frames frames{to_frame(pass.engine.active_user.pose), to_frame(pass.engine.active_tool.pose)};
  const MATH64_Frame3 now = mot_get_target_by_joint(pass.motion.joints, frames);
  const MATH64_Frame3 before = mot_get_target_by_joint(pass.motion.prev_joints, frames);
  const rpc_se_pose pose = to_se_pose(now);
  const double speed = to_mm(distance(now.pos, before.pos)) / ECAT_SRV_LOOP_TIME;
  image.reals(89, {pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz, speed});
}

void write_axis(Staging& image, int slot, const rob_joint& axis, const mot_joint_info& status) {
  const int first = 103 + 18 * slot;
  const bool linear = axis.is_linear();
  image.word(first, axis.type);
  image.word(first + 1, axis.node_id);
  image.reals(first + 2, {axis.gear_ratio});
  image.integer(first + 4, status.err_code);
  image.reals(first + 6, {to_shown_axis_value(status.joint_pos, linear), to_shown_axis_value(status.joint_vel, linear),
                          to_degrees(status.fbk_motor_pos), status.fbk_motor_vel * kRpmPerRadPerSecond,
                          status.fbk_motor_trq * kPercent, to_degrees(status.pos_err)});
}

void write_axes(Staging& image, const RegisterPass& pass) {
  for (int slot = 0; slot < kMaxAxes; ++slot) {
    if (slot >= kFirstBaseSlot || mot_has_slot(pass.common.cfg, slot)) {
      write_axis(image, slot, pass.common.joints[slot], pass.motion.axes[slot]);
    }
  }
}

void write_io(Staging& image) {
  const SystemIo system = io_read_sys_all();
  const UserIo user = io_read_ext_all();
  image.bits(373, 2, system.inputs);
  image.bits(375, 2, system.outputs);
  image.bits(377, 4, user.digital_inputs);
  image.bits(381, 4, user.digital_outputs);
  image.words(385, std::span(user.analog_inputs).first<4>());
  image.words(389, std::span(user.analog_outputs).first<4>());
  image.bits(418, 16, user.digital_inputs);
  image.bits(434, 16, user.digital_outputs);
}

void write_zones(Staging& image, const mot_motion_info& motion) {
  image.word(393, motion.forbidding_zone);
  image.bits(394, 1, std::span(motion.in_zone).first<kMaxAxes>());
  image.bits(395, 1, std::span(motion.no_entry).first<kMaxAxes>());
  image.bits(396, 1, std::span(motion.in_zone).last<kCartZones>());
  image.bits(397, 1, std::span(motion.no_entry).last<kCartZones>());
}

void write_conveyors(Staging& image) {
  for (int index = 0; index < kConveyors; ++index) {
    const cnvtrack_info info = cnvtrack_get_info(index);
    image.words(450 + 5 * index,
                std::array<int, 5>{info.active, info.found, info.missed, info.in_list, info.missed_end});
  }
}

bool is_open(const se_info& script) { return script.state != se_run_state::Closed; }

/// Of the open program, from 1; 0 when none is open.
int line_number(const RegisterPass& pass) { return pass.open_program ? pass.open_program->pp_ins + 1 : 0; }

/// Of the open program in the program list, from 1; 0 when none is open or it is not in the list.
int program_number(const RegisterPass& pass) {
  if (!pass.open_program) return 0;
  const auto& list = pass.cfg.progs;
  const auto entry = std::ranges::find(list, pass.open_program->file_name.view(), &FixedText<80>::view);
  return entry != list.end() ? static_cast<int>(entry - list.begin()) + 1 : 0;
}

bool stands_powered(mot_state_enum state) { return state >= MOT_STATE_DISABLING && state <= MOT_STATE_READY; }

enum class StatusCode { BusNotReady, Error, Disabled, Standing, Moving, AutoStop, EmergencyStop };

StatusCode status_code(const mot_motion_info& motion) {
  if (!motion.ecat_ready) return StatusCode::BusNotReady;
  if (motion.emergency_stop) return StatusCode::EmergencyStop;
  if (motion.auto_stop) return StatusCode::AutoStop;
  if (motion.state == MOT_STATE_ERROR) return StatusCode::Error;
  if (motion.state == MOT_STATE_DISABLE) return StatusCode::Disabled;
  return stands_powered(motion.state) ? StatusCode::Standing : StatusCode::Moving;
}

/// What only the Standard layout has.
void update_system_data(Staging& image, const RegisterPass& pass) {
  const mot_motion_info& motion = pass.motion;
  const se_info& script = pass.script;
  const bool stopped = script.state == se_run_state::Stopped;
  const bool at_start = !is_open(script) || (stopped && line_number(pass) == 1);
  image.word(62, status_code(motion));
  image.word(63, motion.mode);
  image.bits(
      470, 1,
      std::array{motion.emergency_stop, stands_powered(motion.state), script.state == se_run_state::Running, stopped,
                 motion.state == MOT_STATE_ERROR, at_start, is_open(script), motion.mode == mot_op_mode::Remote});
  image.word(802, script.state);
  image.word(803, line_number(pass));
  image.word(810, program_number(pass));
}

/// What only RevA has, but for the servo state.
void update_system_data_x3(Staging& image, const RegisterPass& pass) {
  constexpr std::array kModeCodes = {0, 2, 1};  // Manual, automatic, remote.
  const se_info& script = pass.script;
  const bool stopped = script.state == se_run_state::Stopped;
  // Asked only of a program that stands, so that a pause, which holds the interpreter, holds nothing here.
  const se_start_warnings warnings = stopped ? se_start_check() : se_start_warnings{};
  image.word(63, kModeCodes[static_cast<int>(pass.motion.mode)]);
  if (pass.motion.state == MOT_STATE_DISABLE) {
    image.word(800, 0);
  } else if (stopped || script.state == se_run_state::Running) {
    image.word(800, script.state);
  }
  image.word(801, line_number(pass));
  image.word(802, program_number(pass));
  image.word(804, stopped && !warnings.moved && !warnings.backup_gone);
  image.word(805, !pass.motion.move_forbidden);
  image.word(806, line_number(pass) == 1);
}

}  // namespace

SystemRegisters StatusImage::publish(const RegisterPass& pass) {
  Staging image;
  beat(pass.now_ms);
  image.word(83, heartbeat_);
  write_identity(image, pass.common.cfg);
  write_motion(image, pass.motion);
  write_times(image, pass.script.statistics);
  write_tool_centre_point(image, pass);
  write_axes(image, pass);
  write_io(image);
  write_zones(image, pass.motion);
  write_conveyors(image);
  image.words(402, app_remote_get_info().state);
  if (pass.cfg.version == RegisterLayout::Standard) {
    update_system_data(image, pass);
  } else {
    follow_servo(pass.motion);
    image.word(62, servo_state_);
    update_system_data_x3(image, pass);
  }
  return image.commit();
}

void StatusImage::beat(std::uint64_t now_ms) {
  if (heartbeat_ms_ == 0) heartbeat_ms_ = now_ms;
  if (now_ms - heartbeat_ms_ <= kHeartbeatMs) return;
  heartbeat_ms_ = now_ms;
  heartbeat_ = !heartbeat_;
}

void StatusImage::follow_servo(const mot_motion_info& motion) {
  if (servo_state_ == ServoState::NeverEnabled && motion.state < MOT_STATE_ENABLE) return;
  servo_state_ = motion.ecat_ready && motion.state != MOT_STATE_ERROR ? ServoState::Healthy : ServoState::Faulty;
}

}  // namespace tesmar
