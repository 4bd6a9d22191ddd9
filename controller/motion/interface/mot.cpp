#include "controller/motion/interface/mot.h"

#include <algorithm>
#include <cmath>

#include "controller/core/clock.h"
#include "controller/core/numbers.h"
#include "controller/motion/cycle/state_machine.h"
#include "controller/motion/interface/interface_state.h"
#include "controller/motion/mot_messages.h"
#include "controller/motion/move_id.h"

namespace tesmar {
namespace {

constexpr double kLowestOverride = 0.01;
constexpr int kHighestCollisionLevel = 300;
constexpr double kLongestCollisionIgnore = 60;
constexpr double kRestoreLinearTolerance = 0.001;
constexpr double kRestoreRotaryTolerance = 0.017453;

/// Far longer than any stop takes: only a cycle that no longer runs makes a wait last this long.
constexpr int kLongestWaitMs = 10'000;

sys_mutex_t g_interface_mutex;
InterfaceState g_interface;
std::string g_config_dir;
std::optional<MotionStateMachine> g_motion;

/// Without a robot the manual limits are sound all the same, so that the pendant can enter the first
/// configuration one page at a time.
mot_cfg configuration_without_robot() {
  mot_cfg cfg;
  cfg.motion.cart_vel_linear = cfg.motion.joint_vel_linear = 0.25;
  cfg.motion.cart_vel_rot = cfg.motion.joint_vel_rot = 30 * MATH_DegToRad;
  return cfg;
}

mot_state_enum state() { return motion_exchange().state(); }
mot_op_mode mode() { return mot_get_motion_info().mode; }
bool post(MotionCommand command) { return motion_exchange().post(command) != 0; }

/// Posts a command and, if asked to, waits until the cycle has taken it and the state is `settled`.
template <typename Settled>
bool post(MotionCommand command, mot_wait wait, Settled settled) {
  const MotionExchange::Ticket ticket = motion_exchange().post(command);
  if (ticket == 0 || wait == mot_wait::No) return ticket != 0;
  for (int waited = 0; waited < kLongestWaitMs; ++waited) {
    if (motion_exchange().is_done(ticket) && settled(state())) return true;
    sys_sleep_ms(1);
  }
  return false;
}

bool post(MotionCommand command, mot_wait wait) {
  return post(command, wait, [](mot_state_enum) { return true; });
}

/// Every new press of a jog key begins with a get-ready, and the repeats of a held key come without one: after it, a
/// continuous jog may start again where the last lapsed for want of repeats.
void release_lapsed_jog() {
  const mot_move_id lapsed = motion_exchange().report().lapsed_jog;
  InterfaceLock()->released_lapse = lapsed;
}

bool has_stopped(mot_state_enum now) { return now != MOT_STATE_STOP && now != MOT_STATE_EMERGSTOP; }

void stop(MotionCommand command, mot_wait wait) {
  // A request for READY that is still on its way must not outlive the stop.
  if (motion_exchange().all_done() && state() <= MOT_STATE_ENABLE) return;
  post(command, wait, has_stopped);
}

bool is_near_backup(const MotionReport& report) {
  const InterfaceLock interface;
  const mot_common& common = interface->common;
  for (int i = 0; i < common.axis_count; ++i) {
    const int slot = common.axis_slot[i];
    const double tolerance = common.axis(i).is_linear() ? kRestoreLinearTolerance : kRestoreRotaryTolerance;
    if (!MATH64_Equal2(report.info.joints.at_slot(slot), report.backup.joints.at_slot(slot), tolerance)) return false;
  }
  return true;
}

}  // namespace

InterfaceLock::InterfaceLock() : lock_(g_interface_mutex), state_(g_interface) {}

std::string motion_file(std::string_view name) { return g_config_dir + std::string(name); }

bool mot_init(std::string_view config_dir) {
  g_config_dir = config_dir;
  add_motion_file_checkers();
  g_motion.emplace();
  motion_exchange().reset();
  reset_move_id();

  const InterfaceLock interface;
  *interface = {};
  mot_common_setup(configuration_without_robot(), interface->common);
  motion_exchange().post(interface->common);
  return true;
}

bool mot_open() {
  load_motion_files();
  return true;
}

void mot_close() { g_motion->shut_down(); }

void mot_rt_loop() { g_motion->tp_loop(); }

mot_motion_info mot_get_motion_info() { return motion_exchange().report().info; }

mot_common mot_get_common() { return InterfaceLock()->common; }

std::array<std::int32_t, 7> mot_get_debug_info() { return motion_exchange().report().debug; }

bool mot_auto_enable() {
  const mot_motion_info info = mot_get_motion_info();
  if (info.mode == mot_op_mode::Manual) return false;
  if (info.state != MOT_STATE_DISABLE) return info.state > MOT_STATE_DISABLING;
  if (InterfaceLock()->common.axis_count > 0 && !motion_exchange().report().zero_refused) {
    return post(MotionCommand::AutoEnable);
  }
  mot_log(MotMsg::NoRobot);
  return false;
}

void mot_auto_disable() {
  if (mode() != mot_op_mode::Manual) post(MotionCommand::Disable);
}

void mot_disable() {
  const auto is_off = [](mot_state_enum now) { return now <= MOT_STATE_DISABLE; };
  if (!motion_exchange().all_done() || !is_off(state())) post(MotionCommand::Disable, mot_wait::Yes, is_off);
}

bool mot_servo_recover() { return state() <= MOT_STATE_DISABLE && post(MotionCommand::ServoRecover); }

bool mot_motion_recover() {
  if (state() == MOT_STATE_ERROR) post(MotionCommand::MotionRecover);
  return true;
}

bool mot_set_drag_go(bool on) {
  if (!on) return post(MotionCommand::DragOff);
  if (mode() != mot_op_mode::Manual) {
    mot_log(MotMsg::DragNeedsManual);
  } else if (state() > MOT_STATE_DISABLE) {
    mot_log(MotMsg::DragNeedsDisable);
  } else if (!InterfaceLock()->common.cfg.motion.ref_trq) {
    mot_log(MotMsg::DragNeedsTorque);
  } else {
    return post(MotionCommand::DragOn);
  }
  return false;
}

bool mot_get_ready(mot_wait wait) {
  release_lapsed_jog();
  // A press that follows the release at once finds the robot still braking from the stop, which leaves it in ENABLE:
  // the get-ready that waits puts it in READY once it stands.
  for (int waited = 0; wait == mot_wait::Yes && !has_stopped(state()) && waited < kLongestWaitMs; ++waited) {
    sys_sleep_ms(1);
  }
  const bool settled = motion_exchange().all_done();
  const mot_state_enum now = state();
  if (now < MOT_STATE_ENABLE) return false;
  if (now > MOT_STATE_ENABLE && settled) return true;
  return post(MotionCommand::GetReady, wait) && (wait == mot_wait::No || state() > MOT_STATE_ENABLE);
}

void mot_stop(mot_wait wait) { stop(MotionCommand::Stop, wait); }

void mot_stop_to_ready(mot_wait wait) { stop(MotionCommand::StopToReady, wait); }

bool mot_backup(mot_backup_mode backup_mode, mot_wait wait) {
  if (backup_mode == mot_backup_mode::Take) return state() <= MOT_STATE_READY && post(MotionCommand::TakeBackup, wait);
  // Every edit of a program discards; most of them find nothing, and need not wait a cycle for that.
  if (motion_exchange().all_done() && !mot_get_backup_info().valid) return true;
  return post(MotionCommand::DiscardBackup, wait);
}

mot_backup_info mot_get_backup_info() { return motion_exchange().report().backup; }

mot_restore_result mot_restore(mot_wait wait) {
  const MotionReport report = motion_exchange().report();
  if (report.info.state != MOT_STATE_READY || report.info.busy) return mot_restore_result::WrongState;
  if (!report.backup.valid) return mot_restore_result::NoBackup;
  if (!is_near_backup(report)) return mot_restore_result::AwayFromBackup;
  return post(MotionCommand::Restore, wait) ? mot_restore_result::Restored : mot_restore_result::WrongState;
}

void mot_set_vel_scale(double scale) {
  if (std::isnan(scale)) return;
  motion_exchange().change_settings(
      [&](MotionSettings& settings) { settings.vel_scale = std::clamp(scale, kLowestOverride, 1.0); });
}

bool mot_set_load(const rob_load_data& load) {
  if (!is_finite(load)) {
    mot_log(MotMsg::InvalidLoad);
    return false;
  }
  motion_exchange().change_settings([&](MotionSettings& settings) { settings.new_load = load; });
  return true;
}

bool mot_set_joint_limit(bool on) {
  if (mode() != mot_op_mode::Manual || state() > MOT_STATE_DISABLE) return false;
  motion_exchange().change_settings([&](MotionSettings& settings) { settings.joint_limit_on = on; });
  return true;
}

void mot_set_col_sup_data(bool on, int level) {
  motion_exchange().change_settings([&](MotionSettings& settings) {
    settings.col_sup_on = on;
    settings.col_sup_level = std::clamp(level, 1, kHighestCollisionLevel);
  });
}

void mot_set_motor_trq_limit(const std::array<float, kMaxRobotJoints>& ratios) {
  motion_exchange().change_settings([&](MotionSettings& settings) { settings.trq_limits = ratios; });
}

void mot_set_collision_di(bool enabled, int input) {
  motion_exchange().change_settings([&](MotionSettings& settings) {
    settings.collision_di = enabled && valid_index(input, kIoDigitalCount) ? std::optional(input) : std::nullopt;
  });
}

void mot_set_ignore_collision_di(double seconds) {
  motion_exchange().change_settings([&](MotionSettings& settings) {
    settings.ignore_collision_s = seconds > 0 ? std::min(seconds, kLongestCollisionIgnore) : 0;
  });
}

void mot_set_tuning_mode(bool on, const mot_compensation& table) {
  motion_exchange().change_settings(
      [&](MotionSettings& settings) { settings.tuning_table = on ? std::optional(table) : std::nullopt; });
}

mot_probe_info mot_get_probe_info() { return motion_exchange().take_probe(); }

mot_track_result mot_track_start(int conveyor) {
  const InterfaceLock interface;
  const MotionReport report = motion_exchange().report();
  if (report.info.track.active) return mot_track_result::AlreadyActive;
  if (!valid_index(conveyor, kConveyors)) return mot_track_result::NoSuchConveyor;
  if (interface->egm_mode) return mot_track_result::Guided;
  if (report.move_unplanned) return mot_track_result::NotYet;

  const std::optional<cnv_target> target = cnv_tgt_list_take_head(conveyor);
  if (!target) return mot_track_result::NotYet;
  interface->tracked = *target;
  const mot_track_state track{.active = true,
                              .conveyor = conveyor,
                              .target = ++interface->targets_taken,
                              .pos = target->pos,
                              .latch = target->latch,
                              .offset = target->offset};
  motion_exchange().change_settings([&](MotionSettings& settings) { settings.track = track; });
  return mot_track_result::Started;
}

bool mot_track_end(bool force) {
  const InterfaceLock interface;
  const MotionReport report = motion_exchange().report();
  if (report.info.track.active && report.move_unplanned && !force) return false;
  motion_exchange().change_settings([](MotionSettings& settings) { settings.track = {}; });
  return true;
}

void mot_track_reset_error() {
  motion_exchange().change_settings([](MotionSettings& settings) { settings.reset_track_error = true; });
}

cnv_target mot_get_cnv_track_ext() { return InterfaceLock()->tracked; }

}  // namespace tesmar
