#include "controller/motion/cycle/drives.h"

#include <algorithm>
#include <cmath>

#include "controller/core/system_info.h"
#include "controller/motion/mot_messages.h"

namespace tesmar {
namespace {

/// External and base axes have no rated torque among their settings. They get no torque set-point,
/// and their feedback is shown as a share of it, so any positive value serves.
constexpr double kNominalTorque = 1;

/// The frame that takes a set-point to its drive brings back the answer to the one before.
constexpr int kAnswerCycles = 1;

void log_drive_error(int axis, ServoType type, std::uint32_t code) {
  const std::string_view name = srv_get_simple_msg(srv_get_error_msg(type, code).value_or(""));
  mot_log(MotMsg::ServoError, axis + 1, code, name);
}

}  // namespace

double rated_torque(const mot_common& common, int axis) {
  return axis < common.robot_dof() ? common.axis(axis).rate_trq : kNominalTorque;
}

double radians_per_count(const mot_cfg_joint& axis) { return std::ldexp(2 * MATH_Pi, -axis.enc_res); }

void Drives::setup(const mot_common& common) {
  srv_reset_all();
  count_ = common.axis_count;
  for (int i = 0; i < count_; ++i) {
    const mot_cfg_joint& cfg = mot_slot_cfg(common.cfg, common.axis_slot[i]);
    if (!srv_setup(i, cfg.node_id, cfg.enc_res, cfg.inverse, rated_torque(common, i), cfg.gear_ratio)) {
      mot_log(MotMsg::ServoSetupFailed, i + 1);
    }
    axes_[i].is_virtual = cfg.node_id == 0;
    axes_[i].type = srv_get_type(i).value_or(ServoType{});
  }
  restart();
}

void Drives::read(const mot_common& common) {
  for (int i = 0; i < common.axis_count; ++i) {
    Axis& axis = axes_[i];
    const std::uint32_t previous_code = axis.feedback.error_code;
    axis.feedback = srv_read(i).value_or(srv_feedback_t{});
    if (const std::uint32_t code = axis.feedback.error_code; code != 0 && code != previous_code) {
      log_drive_error(i, axis.type, code);
    }
  }
}

const MotorSample& Drives::answered_set_point(int axis, double lag) const {
  const Axis& drive = axes_[axis];
  // Counting back by the queue's level, not by a fixed time, makes this immune to the jitter of the threads.
  const int age = drive.is_virtual
                      ? 0
                      : drive.feedback.queue_level + kAnswerCycles + static_cast<int>(std::lround(lag / ECAT_COM_TIME));
  return drive.history[(newest_ + kHistory - std::min(age, kHistory - 1)) % kHistory];
}

FollowingError Drives::following_error(const mot_common& common, int axis) const {
  const MotorSample& commanded = answered_set_point(axis, common.cfg.motion.servo_delay);
  const srv_feedback_t& measured = feedback(axis);
  FollowingError error{.pos = commanded.pos - measured.position, .commanded_vel = commanded.vel};
  if (axes_[axis].is_virtual) return error;  // It echoes what was sent, and has no motor to measure.

  error.vel = commanded.vel - measured.velocity;
  if (axis < common.robot_dof()) error.trq = commanded.trq / rated_torque(common, axis) - measured.torque_ratio;
  return error;
}

double Drives::queue_delay() const {
  const bool measured = count_ > 0 && !axes_[0].is_virtual;
  return ECAT_COM_TIME * (measured ? axes_[0].feedback.queue_level : ECAT_SRV_INT_BUFF_NUM * ECAT_SRV_INT_NUM);
}

AxisValues Drives::resting_positions(const mot_common& common) const {
  constexpr double kAgreementCounts = 1.5;
  AxisValues positions{};
  for (int i = 0; i < count_; ++i) {
    const double tolerance = kAgreementCounts * radians_per_count(mot_slot_cfg(common.cfg, common.axis_slot[i]));
    const double last = axes_[i].history[newest_].pos;
    const double measured = axes_[i].feedback.position;
    positions[i] = MATH64_Equal2(last, measured, tolerance) ? last : measured;
  }
  return positions;
}

bool Drives::have_room() const {
  const auto fits = [](const Axis& axis) {
    return axis.feedback.queue_level + ECAT_SRV_INT_NUM < ECAT_SRV_INT_FIFO_LEN;
  };
  return restart_ || std::all_of(axes_.begin(), axes_.begin() + count_, fits);
}

void Drives::write(const mot_common& common, const SetPointBlock& block, DriveMode robot_mode) {
  const mot_cfg_motion& cfg = common.cfg.motion;
  for (int i = 0; i < count_; ++i) {
    auto& history = axes_[i].history;
    if (restart_) history.fill(block[0][i]);

    const DriveMode mode = i < common.robot_dof() ? robot_mode : DriveMode::CyclicPosition;
    srv_cmd_t cmd{};
    for (int k = 0; k < ECAT_SRV_INT_NUM; ++k) {
      const MotorSample& sample = block[k][i];
      cmd[k] = {sample.pos, cfg.ref_vel ? sample.vel : 0, cfg.ref_trq ? sample.trq : 0, mode};
      history[(newest_ + 1 + k) % kHistory] = sample;
    }
    srv_write(i, cmd, restart_);
  }
  newest_ = (newest_ + ECAT_SRV_INT_NUM) % kHistory;
  restart_ = false;
}

std::optional<int> Drives::first_disabled() const {
  for (int i = 0; i < count_; ++i) {
    if (!axes_[i].feedback.enabled) return i;
  }
  return std::nullopt;
}

void Drives::enable() {
  for (int i = 0; i < count_; ++i) {
    if (!axes_[i].feedback.enabled) srv_enable(i);
  }
}

void Drives::disable() {
  for (int i = 0; i < count_; ++i) srv_disable(i);
}

void Drives::clear_alarms() {
  for (int i = 0; i < count_; ++i) srv_clear_alarm(i);
}

}  // namespace tesmar
