#include "controller/motion/cycle/state_machine.h"

#include <algorithm>
#include <span>
#include <utility>

#include "controller/core/system_info.h"
#include "controller/devices/ethercat/ecat_probe.h"
#include "controller/motion/cycle/axis_status.h"
#include "controller/motion/cycle/cell_outputs.h"
#include "controller/motion/cycle/hand_guiding.h"
#include "controller/motion/cycle/zones.h"

namespace tesmar {
namespace {

constexpr double kEnableTimeout = 3;  // s

/// A drive takes a moment to drop an alarm, so the recovery that follows a reset waits for it, s.
constexpr double kAlarmResetTime = 3;

bool is_stopping(mot_state_enum state) { return state == MOT_STATE_STOP || state == MOT_STATE_EMERGSTOP; }
bool is_on_path(mot_state_enum state) { return state == MOT_STATE_MOVE || is_stopping(state); }
bool follows_positions(mot_state_enum state) { return state >= MOT_STATE_ENABLE && state != MOT_STATE_DRAG; }

void count_down(double& time) { time = std::max(0.0, time - ECAT_SRV_LOOP_TIME); }

}  // namespace

void MotionStateMachine::tp_loop() {
  motion_exchange().collect(requests_);
  if (requests_.new_common) apply_common(*requests_.new_common);

  const CellInputs before = inputs_;
  read_inputs();
  if (requests_.move) path_.accept(*requests_.move);
  for (const MotionCommand command : std::span(requests_.commands).first(requests_.command_count)) handle(command);
  supervise();
  follow_switches(before);

  // A thread that has been held up catches up in a burst. A block that a full queue dropped would be a jump in the
  // path, so the path waits instead.
  if (drives_.have_room()) {
    Loop_Logic();
    drives_.write(common_, block_, state() == MOT_STATE_DRAG ? DriveMode::CyclicTorque : DriveMode::CyclicPosition);
  }
  report();
}

void MotionStateMachine::shut_down() {
  request_stop(StopKind::PowerOff, MOT_STATE_DISABLE);
  report();
}

void MotionStateMachine::apply_common(const mot_common& common) {
  // The interface has checked the state, but enabling may have begun since.
  request_stop(StopKind::PowerOff, MOT_STATE_DISABLE);
  common_ = common;
  drives_.setup(common_);
  path_.setup();
  io_set_fake(common_.cfg.motion.fake_di_mode, common_.cfg.motion.fake_di_enable);
  info().axes = {};
  info().drag_go &= common_.cfg.motion.ref_trq;
  zeros_to_check_ = report_.zero_refused;
}

void MotionStateMachine::read_inputs() {
  inputs_ = read_cell_inputs(settings());
  count_down(ignore_collision_time_);
  ignore_collision_time_ = settings().ignore_collision_s.value_or(ignore_collision_time_);

  mot_motion_info& status = info();
  status.mode = inputs_.mode;
  status.emergency_stop = inputs_.emergency_stop;
  status.auto_stop = inputs_.auto_stop;
  status.ecat_ready = inputs_.bus_ready();
  status.collision_input = inputs_.collision;
  status.collision_ignored = ignore_collision_time_ > 0;
  status.vel_scale = settings().vel_scale;
  status.joint_limit_on = settings().joint_limit_on;

  drives_.read(common_);
  update_axis_status(common_, drives_, follows_positions(state()), status);
  check_start_position();
  if (inputs_.bus_started) update_zones(common_, status);
  if (settings().tuning_table && is_on_path(state())) {
    motion_exchange().add_to_probe([&](mot_probe_info& probe) { sample_probe(common_, drives_, probe); });
  }
  path_.update_inputs(settings(), drives_.queue_delay());
}

void MotionStateMachine::check_start_position() {
  // Until the bus is ready the drives report no positions.
  if (!inputs_.bus_ready() || common_.axis_count == 0) return;
  const AxisValues positions = mot_pack(common_, info().joints);
  if (!start_checked_) {
    start_checked_ = true;
    report_.zero_refused = !report_positions(common_, positions);
    report_.zeros_checked = true;
  } else if (std::exchange(zeros_to_check_, false)) {
    report_.zero_refused = !report_positions(common_, positions, Complaints::SenselessZeros);
  }
}

void MotionStateMachine::handle(MotionCommand command) {
  const bool manual = inputs_.mode == mot_op_mode::Manual;
  switch (command) {
    case MotionCommand::AutoEnable:
      if (!manual) start_enabling();
      break;
    case MotionCommand::Disable: request_stop(StopKind::Controlled, MOT_STATE_DISABLE); break;
    case MotionCommand::ServoRecover:
      if (state() <= MOT_STATE_DISABLE) drives_.clear_alarms();
      alarms_being_cleared_ = state() == MOT_STATE_ERROR;
      break;
    case MotionCommand::MotionRecover:
      if (state() == MOT_STATE_ERROR) recovery_time_ = alarms_being_cleared_ ? kAlarmResetTime : ECAT_SRV_LOOP_TIME;
      break;
    case MotionCommand::DragOn:
      if (manual && state() <= MOT_STATE_DISABLE) info().drag_go = true;
      break;
    case MotionCommand::DragOff:
      if (std::exchange(info().drag_go, false)) request_stop(StopKind::Controlled, MOT_STATE_DISABLE);
      break;
    case MotionCommand::GetReady:
      if (state() == MOT_STATE_ENABLE) SwitchState(MOT_STATE_READY);
      break;
    case MotionCommand::Stop: request_stop(StopKind::Controlled, MOT_STATE_ENABLE); break;
    case MotionCommand::StopToReady: request_stop(StopKind::Controlled, MOT_STATE_READY); break;
    case MotionCommand::TakeBackup:
      if (state() <= MOT_STATE_READY) path_.take_backup(set_points_.commanded());
      break;
    case MotionCommand::DiscardBackup: path_.discard_backup(); break;
    case MotionCommand::Restore:
      if (state() == MOT_STATE_READY) path_.restore();
      break;
  }
}

void MotionStateMachine::follow_switches(const CellInputs& before) {
  if (!before.bus_started) return;  // A switch that is held while the controller starts is no request.

  if (inputs_.mode != before.mode) {
    info().drag_go = false;
    request_stop(StopKind::Controlled, MOT_STATE_DISABLE);
  } else if (inputs_.mode == mot_op_mode::Manual && inputs_.enabling_switch != before.enabling_switch) {
    if (inputs_.enabling_switch) {
      start_enabling();
    } else if (state() == MOT_STATE_MOVE || (state() == MOT_STATE_STOP && path_.is_moving())) {
      raise({mot_error_code::GuardStop, StopKind::Quick, MotMsg::GuardStop});
    } else {
      request_stop(StopKind::Quick, MOT_STATE_DISABLE);
    }
  }
}

void MotionStateMachine::supervise() {
  std::optional<Fault> fault = find_standing_fault(common_, inputs_, info().collision_ignored, drives_);
  if (state() == MOT_STATE_ERROR) return try_recovery(fault);
  if (fault) raise(*fault);
  if (state() < MOT_STATE_ENABLE) return;

  Activity activity = state() == MOT_STATE_DRAG ? Activity::HandGuided : Activity::Standing;
  if (is_on_path(state())) activity = path_.is_jog() ? Activity::Jog : Activity::Path;
  fault = find_axis_fault(common_, settings(), drives_, activity);
  if (fault) raise(*fault);
}

void MotionStateMachine::try_recovery(const std::optional<Fault>& standing) {
  const mot_error_code latched = info().error_code;
  const bool asked = recovery_time_ > 0;
  count_down(recovery_time_);
  if (standing && standing->code == latched) {
    if (latched != mot_error_code::Servo) recovery_time_ = 0;
    return;
  }
  if (!asked && latched != mot_error_code::CollisionInput) return;

  info().error_code = mot_error_code::None;
  recovery_time_ = 0;
  alarms_being_cleared_ = false;
  SwitchState(MOT_STATE_DISABLE);
  if (standing) raise(*standing);
}

void MotionStateMachine::start_enabling() {
  if (state() != MOT_STATE_DISABLE) return;
  const int ready_input = common_.cfg.motion.ext_rdy_di;
  if (common_.axis_count == 0 || report_.zero_refused) return mot_log(MotMsg::NoRobot);
  if (!inputs_.bus_ready()) return mot_log(MotMsg::BusNotReady);
  if (inputs_.emergency_stop || inputs_.auto_stop) return;  // The supervision raises these.
  if (ready_input > 0 && !io_read_ext_di(ready_input - 1)) return mot_log(MotMsg::ExternalNotReady, ready_input);
  SwitchState(MOT_STATE_ENABLING);
}

void MotionStateMachine::raise(const Fault& fault) {
  // The first cause is the one to show. Later ones can only make the stop harder.
  if (info().error_code == mot_error_code::None) {
    info().error_code = fault.code;
    ++info().error_seq;
    if (fault.message) mot_log(*fault.message, fault.axis);
  }
  if (state() == MOT_STATE_DISABLE) return SwitchState(MOT_STATE_ERROR);
  request_stop(fault.stop, MOT_STATE_DISABLE);
}

void MotionStateMachine::request_stop(StopKind kind, mot_state_enum goal) {
  if (state() <= MOT_STATE_DISABLE) return;
  stop_goal_ = is_stopping(state()) ? std::min(stop_goal_, goal) : goal;

  if (kind == StopKind::PowerOff) {
    path_.interrupt(is_on_path(state()), set_points_.commanded());
    SwitchState(info().error_code == mot_error_code::None ? MOT_STATE_DISABLE : MOT_STATE_ERROR);
  } else if (is_on_path(state())) {
    if (state() != MOT_STATE_EMERGSTOP) SwitchState(kind == StopKind::Quick ? MOT_STATE_EMERGSTOP : MOT_STATE_STOP);
  } else if (state() == MOT_STATE_READY) {
    finish_stop(false);
  } else if (goal == MOT_STATE_DISABLE && state() != MOT_STATE_DISABLING) {
    SwitchState(MOT_STATE_DISABLING);
  }
}

void MotionStateMachine::finish_stop(bool was_moving) {
  path_.interrupt(was_moving, set_points_.commanded());
  const std::optional<mot_error_code> failure = path_.take_failure();
  // Leaving READY is how the callers learn that their motion has failed.
  const mot_state_enum goal = failure ? std::min(stop_goal_, MOT_STATE_ENABLE) : stop_goal_;
  if (goal == MOT_STATE_READY) path_.clear(set_points_.commanded());
  SwitchState(goal == MOT_STATE_DISABLE ? MOT_STATE_DISABLING : goal);
  if (failure && common_.cfg.motion.enable_motion_error) raise({*failure});
}

void MotionStateMachine::SwitchState(mot_state_enum next) {
  const mot_state_enum previous = std::exchange(info().state, next);
  if (next == previous) return;
  time_in_state_ = 0;

  // The torques that still wait in the queues must not outlive hand guiding.
  if (previous == MOT_STATE_DRAG) {
    stand_where_measured(common_.robot_dof());
    drives_.restart();
  }
  if (next <= MOT_STATE_DISABLE && previous > MOT_STATE_DISABLE) {
    drives_.disable();
    drives_.restart();
    ecat_probe_stop();
  } else if (next == MOT_STATE_ENABLING) {
    stand_where_measured(common_.axis_count);
    drives_.restart();
    time_enabled_ = 0;
    clear_joint_pvt_max(info());
    ecat_probe_start();
  } else if (next == MOT_STATE_READY && previous == MOT_STATE_ENABLE) {
    path_.clear(set_points_.commanded());
    clear_joint_pvt_max(info());
  } else if (next == MOT_STATE_DRAG) {
    start_hand_guiding(common_, block_);
  }
}

void MotionStateMachine::Loop_Logic() {
  time_in_state_ += ECAT_SRV_LOOP_TIME;
  if (mot_accepts_moves(state())) plan_or_stop();

  switch (state()) {
    case MOT_STATE_ERROR:
    case MOT_STATE_DISABLE: return Loop_Unpowered();
    case MOT_STATE_DISABLING: return Loop_Disabling();
    case MOT_STATE_ENABLING: return Loop_Enabling();
    case MOT_STATE_ENABLE: return hold();
    case MOT_STATE_READY: return path_.has_points() ? Loop_Move() : hold();
    case MOT_STATE_MOVE: return Loop_Move();
    case MOT_STATE_STOP:
    case MOT_STATE_EMERGSTOP: return Loop_Stop();
    case MOT_STATE_DRAG: return Loop_DragGo();
  }
}

void MotionStateMachine::plan_or_stop() {
  const bool jogging_free = inputs_.mode == mot_op_mode::Manual && path_.is_jog();
  const bool in_motion = path_.has_motion() || path_.is_moving();
  if (info().move_forbidden && in_motion && !jogging_free) return request_stop(StopKind::Controlled, MOT_STATE_ENABLE);
  if (path_.jog_has_expired()) return request_stop(StopKind::Controlled, MOT_STATE_READY);

  path_.plan();
  if (path_.has_failed()) request_stop(StopKind::Controlled, MOT_STATE_ENABLE);
}

void MotionStateMachine::Loop_Unpowered() {
  stand_where_measured(common_.axis_count);
  hold();
}

void MotionStateMachine::Loop_Enabling() {
  hold();
  if (const std::optional<int> axis = drives_.first_disabled()) {
    drives_.enable();
    if (time_in_state_ > kEnableTimeout)
      raise({mot_error_code::Servo, StopKind::PowerOff, MotMsg::EnableTimeout, *axis + 1});
  } else if (time_enabled_ < common_.cfg.motion.on_delay) {
    time_enabled_ += ECAT_SRV_LOOP_TIME;
  } else {
    SwitchState(info().drag_go ? MOT_STATE_DRAG : MOT_STATE_ENABLE);
  }
}

void MotionStateMachine::Loop_Disabling() {
  hold();
  // The brakes were applied in the first of these cycles.
  if (time_in_state_ - ECAT_SRV_LOOP_TIME >= common_.cfg.motion.off_delay)
    request_stop(StopKind::PowerOff, MOT_STATE_DISABLE);
}

void MotionStateMachine::Loop_Move() {
  PositionBlock positions;
  if (!path_.run(state() == MOT_STATE_READY, positions)) {
    request_stop(StopKind::Quick, MOT_STATE_ENABLE);
    return is_stopping(state()) ? Loop_Stop() : hold();
  }
  SwitchState(MOT_STATE_MOVE);
  follow(positions);
  if (state() == MOT_STATE_MOVE && path_.has_settled()) {
    path_.path_ended(set_points_.commanded());
    SwitchState(MOT_STATE_READY);
  }
}

void MotionStateMachine::Loop_Stop() {
  PositionBlock positions;
  path_.brake(state() == MOT_STATE_EMERGSTOP, positions);
  follow(positions);
  if (is_stopping(state()) && path_.has_settled()) finish_stop(true);
}

void MotionStateMachine::Loop_DragGo() {
  stand_where_measured(common_.robot_dof());
  hold();
  if (const std::optional<int> joint = find_runaway_joint(common_, info())) {
    mot_log(MotMsg::DragTooFast, *joint + 1);
    return request_stop(StopKind::Quick, MOT_STATE_DISABLE);
  }
  add_guiding_torques(common_, drives_, block_);
}

TorqueModel MotionStateMachine::torque_model() const {
  return {path_.load(), settings().tuning_table ? *settings().tuning_table : common_.compensation};
}

void MotionStateMachine::hold() { set_points_.hold(common_, torque_model(), block_); }

void MotionStateMachine::follow(const PositionBlock& positions) {
  for (int k = 0; k < ECAT_SRV_INT_NUM; ++k) block_[k] = set_points_.next(common_, positions[k], torque_model());
  if (const std::optional<int> axis = set_points_.refused_axis()) {
    raise({mot_error_code::Calculation, StopKind::PowerOff, MotMsg::SetPointRefused, *axis + 1});
    path_.clear(set_points_.commanded());  // A path that has gone wrong is not to be restored.
  }
}

void MotionStateMachine::stand_where_measured(int axes) {
  AxisValues positions = set_points_.commanded();
  std::copy_n(mot_axis_positions(common_, drives_.resting_positions(common_)).begin(), axes, positions.begin());
  set_points_.reset(common_, positions);
}

void MotionStateMachine::report() {
  path_.finish_pass();
  update_joint_pvt_max(common_, follows_positions(state()), info());
  write_system_outputs(info());
  write_special_relays(common_, inputs_.system, info());
  motion_exchange().publish(report_);
}

}  // namespace tesmar
