// The arc machine's pass in the real-time thread, and its outputs.
#include <utility>

#include "controller/core/clock.h"
#include "controller/core/units.h"
#include "controller/devices/io/io.h"
#include "controller/motion/interface/mot.h"
#include "controller/packages/welding/arc_machine.h"
#include "controller/packages/welding/aw_shared_data.h"
#include "controller/packages/welding/welder/aw_welder.h"

namespace tesmar {
namespace {

using enum aw_arc_state;

constexpr float kSettleTimeMs = 800;
constexpr float kArcOffTimeMs = 100;

}  // namespace

bool ArcMachine::Debounce::holds(bool condition, std::uint64_t now_ms, float duration_ms) {
  since_ms_ = condition ? std::optional(since_ms_.value_or(now_ms)) : std::nullopt;
  return since_ms_ && static_cast<double>(now_ms - *since_ms_) >= duration_ms;
}

void ArcMachine::loop() {
  read_inputs();
  watch_safety();
  step();
}

rpc_aw_info_t ArcMachine::info() const {
  return {.valid = 1,
          .welding_enabled = welding_enabled_,
          .arc_state = state_,
          .welder_state = welder_state_,
          .set_curr = output_.A,
          .set_volt = output_.V,
          .arc_on = arc_on_,
          .arc_ok = arc_ok_,
          .arc_time = static_cast<std::uint32_t>(arc_time_ms_ / 1000)};
}

void ArcMachine::read_inputs() {
  now_ms_ = sys_get_time_msec();
  welder_ = aw_get_welderdata();
  options_ = aw_get_system_config();
  motion_ = mot_get_motion_info();
  welder_state_ = aw_welder_get_state();
  // A welder that cannot report its arc is trusted.
  arc_ok_ = aw_is_welding_enabled() ? aw_welder_get(aw_signal::ArcOk).value_or(true) : arc_on_;
}

// The program pauses only when the robot has come to rest. The arc must not wait for that.
void ArcMachine::watch_safety() {
  const auto falls = [](bool& level, bool now) { return std::exchange(level, now) && !now; };
  const bool chain_opens = falls(chain_closed_, !motion_.emergency_stop && !motion_.auto_stop);
  const bool drives_go_off = falls(drives_on_, io_read_sys_do(kSysDoEnabled));
  if (chain_opens || (drives_go_off && state_ != Idle)) extinguish();
}

void ArcMachine::step() {
  switch (state_) {
    case Error:
      if (arc_on_ || arc_ok_) extinguish();
      break;
    case Idle:
    case Paused: break;

    case RestartStop:
      if (motion_is_done()) enter(RestartSettle);
      break;
    case RestartSettle: enter_after(kSettleTimeMs, RestartRetract); break;
    case RestartRetract: enter_after(options_.restart_drawback_time, RestartBackward); break;
    case RestartBackward: seam_.has_backward_moves() ? seam_.replay_backward() : enter(Ignite); break;
    case Ignite:
      if (motion_is_done()) aw_ignite();
      break;

    case PreFlow: enter_after(weld_data_.time_preflow, ArcOn); break;
    case ArcOn: supervise_ignition(); break;
    case IgnitionTime:
      if (aw_check_exting() || !elapsed(weld_data_.time_ign)) break;
      send(weld_data_.weld);
      enter(seam_.has_forward_moves() ? RestartForward : Welding);
      break;
    case RestartForward:
      if (!aw_check_exting()) seam_.has_forward_moves() ? seam_.replay_forward(motion_.joints) : enter(Welding);
      break;
    case Welding:
      if (!aw_check_exting()) apply_arc_changes();
      break;

    case Crater: enter_after(weld_data_.time_exting, AntiStick); break;
    case AntiStick: enter_after(weld_data_.time_anti_stick, ArcOff); break;
    case ArcOff: enter_after(kArcOffTimeMs, PostFlow); break;
    case PostFlow: enter_after(weld_data_.time_postflow, Retract); break;
    case Retract: enter_after(options_.drawback_time, welder_.arcoff_timeout > 0 ? ArcOffCheck : Finished); break;
    case ArcOffCheck: check_arc_is_out(); break;
    case Finished: enter(Idle); break;
  }
}

void ArcMachine::enter(State state) {
  if (state_ == RestartRetract || state_ == Retract) aw_ctrl_wirefeed_bwd(false);
  state_ = state;
  if (state != Error && state != Paused) process_state_ = state;
  entered_ms_ = now_ms_;

  switch (state) {
    case RestartStop:
      progress_.restarting = true;
      progress_.failed_ignitions = 0;
      extinguish();
      if (motion_.busy) mot_stop_to_ready(mot_wait::No);
      break;
    case RestartSettle: progress_.path_replaces_motion = false; break;  // The stop has dropped that motion.
    case RestartRetract: aw_ctrl_wirefeed_bwd(true); break;
    case PreFlow:
    case PostFlow: aw_ctrl_gas(true); break;
    case ArcOn:
      aw_ctrl_gas(false);  // With its arc the welder opens the valve itself.
      aw_ctrl_arc(true);
      progress_.arc_lit = progress_.arc_lost = {};
      seam_.forget_moves();
      break;
    case Welding: progress_.restarting = false; break;
    case Crater: send(weld_data_.exting); break;
    case AntiStick: send(weld_data_.anti_stick); break;
    case ArcOff:
      aw_ctrl_arc(false);
      send_unless_job_mode({.prog = output_.prog, .mode = output_.mode});
      break;
    case Retract:
      aw_ctrl_gas(false);
      aw_ctrl_wirefeed_bwd(true);
      break;
    case ArcOffCheck: progress_.arc_out = {}; break;
    case Finished:
    case Error: extinguish(); break;
    default: break;
  }
}

bool ArcMachine::elapsed(float duration_ms) const { return static_cast<double>(now_ms_ - entered_ms_) >= duration_ms; }

void ArcMachine::enter_after(float duration_ms, State state) {
  if (elapsed(duration_ms)) enter(state);
}

void ArcMachine::aw_ignite() {
  send(weld_data_.ign);
  enter(weld_data_.time_preflow > 0 ? PreFlow : ArcOn);
}

void ArcMachine::supervise_ignition() {
  if (!elapsed(welder_.ign_max)) {
    if (progress_.arc_lit.holds(arc_ok_, now_ms_, welder_.ign_check)) enter(IgnitionTime);
    return;
  }
  aw_ctrl_arc(false);
  if (++progress_.failed_ignitions > options_.restart_times || !options_.restart_enabled) {
    return fail(AwMsg::IgnitionFailed);
  }
  kAwMessages.error(AwMsg::IgnitionRetried);
  enter(RestartSettle);
}

bool ArcMachine::aw_check_exting() {
  if (options_.check_exting != 1 || !progress_.arc_lost.holds(!arc_ok_, now_ms_, welder_.exting_check)) return false;
  if (state_ != IgnitionTime) build_restart_path();
  if (options_.restart_enabled && options_.restart_times > 0) {
    kAwMessages.error(AwMsg::ArcLostRestarting);
    enter(RestartStop);
  } else {
    fail(AwMsg::ArcLost);
  }
  return true;
}

void ArcMachine::build_restart_path() {
  const bool backs_off = options_.restart_enabled && options_.restart_dis > 0;
  seam_.aw_backup_motion(mot_get_motion_info().move,
                         {backs_off ? from_mm(options_.restart_dis) : 0, from_mm(options_.restart_spd)});
  progress_.path_replaces_motion = true;
}

void ArcMachine::apply_arc_changes() {
  WeldRecord* record = seam_.find(motion_.move.id);
  if (!record) return;
  if (const std::optional<aw_arcdata_t> set = std::exchange(record->changes.set, std::nullopt)) send(*set);
  if (const std::optional<aw_arcdata_t> ramped = record->ramped(motion_.move.fraction, output_)) {
    send_unless_job_mode(*ramped);
  }
}

void ArcMachine::check_arc_is_out() {
  if (progress_.arc_out.holds(!arc_ok_, now_ms_, welder_.exting_check)) {
    enter(Finished);
  } else if (elapsed(welder_.arcoff_timeout)) {
    fail(AwMsg::ArcoffTimeout);
  }
}

void ArcMachine::fail(AwMsg message) {
  kAwMessages.error(message);
  enter(Error);
}

// The sequence runs on until the program has paused, so an open safety chain must hold back what it switches on.
void ArcMachine::switch_output(aw_command command, bool on) {
  if (!on || (aw_is_welding_enabled() && chain_closed_)) aw_welder_set(command, on);
}

void ArcMachine::aw_ctrl_arc(bool on) {
  if (arc_on_) arc_time_ms_ += now_ms_ - arc_on_since_ms_;
  arc_on_ = on;
  arc_on_since_ms_ = now_ms_;
  switch_output(aw_command::Arc, on);
}

void ArcMachine::extinguish() {
  aw_ctrl_gas(false);
  aw_ctrl_wirefeed_bwd(false);
  aw_ctrl_arc(false);
}

void ArcMachine::send(const aw_arcdata_t& output) {
  output_ = output;
  aw_welder_set_arcdata(output);
}

void ArcMachine::send_unless_job_mode(const aw_arcdata_t& output) {
  output_ = output;
  if (welder_.work_mode != aw_work_mode::Job) aw_welder_set_arcdata(output);
}

}  // namespace tesmar
