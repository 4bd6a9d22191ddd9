#include "controller/motion/cycle/exchange.h"

#include <algorithm>
#include <utility>

#include "controller/motion/mot_messages.h"
#include "controller/motion/move_id.h"

namespace tesmar {
namespace {

MotionExchange g_exchange;

bool ends_motion(MotionCommand command) {
  return command == MotionCommand::Stop || command == MotionCommand::StopToReady || command == MotionCommand::Disable;
}

}  // namespace

MotionExchange& motion_exchange() { return g_exchange; }

void MotionExchange::reset() {
  const std::lock_guard lock(mutex_);
  requests_ = {};
  report_ = {};
  probe_ = {};
  posted_ = collected_ = done_ = last_stop_ = last_restore_ = posted_jog_ = 0;
  move_collected_ = posted_search_ = false;
}

MotionExchange::Ticket MotionExchange::post(MotionCommand command) {
  const std::lock_guard lock(mutex_);
  int& count = requests_.command_count;
  if (count > 0 && requests_.commands[count - 1] == command) return posted_;

  // The last slot is kept for a stop.
  if (count >= (command == MotionCommand::Stop ? kCommandSlots : kCommandSlots - 1)) {
    mot_log(MotMsg::CommandRingFull);
    return 0;
  }
  requests_.commands[count++] = command;
  ++posted_;
  if (ends_motion(command)) last_stop_ = posted_;
  if (command == MotionCommand::Restore) last_restore_ = posted_;
  return posted_;
}

bool MotionExchange::is_done(Ticket ticket) const {
  const std::lock_guard lock(mutex_);
  return done_ >= ticket;
}

bool MotionExchange::all_done() const {
  const std::lock_guard lock(mutex_);
  return done_ == posted_;
}

bool MotionExchange::accepts_move() const {
  return !move_unreported() && !report_.move_waiting && report_.running_jog == 0 &&
         done_ >= std::max(last_stop_, last_restore_);
}

mot_move_id MotionExchange::post(QueuedMove& move, int id_count) {
  const std::lock_guard lock(mutex_);
  if (!mot_accepts_moves(report_.info.state)) return kMoveWrongState;
  if (!accepts_move()) return kMoveBusy;

  move.cmd.id = increase_move_id(id_count);
  move.cmd.speed_scale = move.cmd.speed_lock ? 1 : requests_.settings.vel_scale;
  posted_search_ = move.cmd.until;
  posted_jog_ = move.continuous_jog ? move.cmd.id : 0;
  requests_.move = move;
  return move.cmd.id;
}

void MotionExchange::post(const mot_common& common) {
  const std::lock_guard lock(mutex_);
  requests_.new_common = common;
}

MotionReport MotionExchange::report() const {
  const std::lock_guard lock(mutex_);
  MotionReport report = report_;
  mot_motion_info& info = report.info;
  const MotionSettings& settings = requests_.settings;

  info.vel_scale = settings.vel_scale;
  info.joint_limit_on = settings.joint_limit_on;
  info.track.active = settings.track.active;
  info.track.conveyor = settings.track.conveyor;
  if (settings.track.active && settings.track.target != report_.tracked_target) {
    info.track.conveyors = {};
    info.track.conveyors[settings.track.conveyor].track_pos = settings.track.pos;
  }
  if (settings.reset_track_error) info.track.error = false;
  if (done_ < last_restore_) info.busy = true;
  report.stop_waiting = done_ < last_stop_;
  if (requests_.new_common) {
    report.zero_refused = report.zeros_checked = false;  // The cycle checks the new zeros before it enables.
  }
  if (move_unreported()) {
    info.busy = report.move_waiting = report.move_unplanned = true;
    if (posted_search_) info.search = {};
    report.running_jog = posted_jog_;
  }
  return report;
}

mot_state_enum MotionExchange::state() const {
  const std::lock_guard lock(mutex_);
  return report_.info.state;
}

bool MotionExchange::ready_for_move() const {
  const std::lock_guard lock(mutex_);
  return report_.wants_move && accepts_move();
}

mot_probe_info MotionExchange::take_probe() {
  const std::lock_guard lock(mutex_);
  return std::exchange(probe_, {});
}

void MotionExchange::collect(MotionRequests& requests) {
  const std::lock_guard lock(mutex_);
  requests = requests_;
  collected_ = posted_;
  move_collected_ = requests_.move.has_value();

  requests_.command_count = 0;
  requests_.move.reset();
  requests_.new_common.reset();
  requests_.settings.new_load.reset();
  requests_.settings.ignore_collision_s.reset();
  if (std::exchange(requests_.settings.reset_track_error, false)) report_.info.track.error = false;
}

void MotionExchange::publish(const MotionReport& report) {
  const std::lock_guard lock(mutex_);
  report_ = report;
  done_ = collected_;
  move_collected_ = false;
}

}  // namespace tesmar
