// Opening, starting, stepping, pausing and closing the foreground program.
#include "controller/script/engine/control.h"

#include "controller/core/clock.h"
#include "controller/devices/io/io.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_config.h"
#include "controller/script/engine/builtins.h"
#include "controller/script/engine/state.h"
#include "controller/script/engine/storage.h"
#include "controller/script/engine/structure.h"

namespace tesmar {
namespace {

se_engine& engine = g_SEMain;

/// How a start or a step words its refusals.
struct Refusals {
  SeMsg not_enabled;
  SeMsg input_off;
  SeMsg parse_error;
  SeMsg not_ready;
};

constexpr Refusals kStartRefusals{SeMsg::StartNotEnabled, SeMsg::StartInputOff, SeMsg::StartParseError,
                                  SeMsg::StartNotReady};
constexpr Refusals kForwardRefusals{SeMsg::StepForwardNotEnabled, SeMsg::StepForwardInputOff,
                                    SeMsg::StepForwardParseError, SeMsg::StepForwardNotReady};
constexpr Refusals kBackwardRefusals{SeMsg::StepBackwardNotEnabled, SeMsg::StepBackwardInputOff,
                                     SeMsg::StepBackwardParseError, SeMsg::StepBackwardNotReady};

/// Logs `refusal` unless the condition holds, and answers the condition.
bool require(bool condition, SeMsg refusal) {
  if (!condition) kSeMessages.error(refusal);
  return condition;
}

bool require_stopped() { return require(engine.state == se_run_state::Stopped, SeMsg::PauseProgramFirst); }

bool require_enabled_robot(const Refusals& refusals) {
  return require_stopped() && require(pointer_is_valid(), SeMsg::InvalidPointer) &&
         require(mot_get_motion_info().state >= MOT_STATE_ENABLE, refusals.not_enabled);
}

/// Any program may be called, so every one must be well formed.
bool update_all_prog_file() {
  for (int i = 0; i < engine.file_num(); ++i) {
    const StructureCheck check = update_prog_file(engine.files[i]->program);
    engine.statis.check_file = i;
    engine.statis.check_ins = check.line;
    if (!check.passed) return false;
  }
  return true;
}

/// Links the programs and readies the motion, with the robot on its way back if that is asked for.
bool get_going(const Refusals& refusals, bool return_to_pause) {
  if (!require(check_enable_prog_di(), refusals.input_off)) return false;
  if (!require(update_all_prog_file(), refusals.parse_error) ||
      !require(mot_get_ready(mot_wait::Yes), refusals.not_ready) ||
      !require(!return_to_pause || move_back(), SeMsg::MoveBackFailed)) {
    mot_stop(mot_wait::Yes);
    return false;
  }
  engine.statis.last_ms = sys_get_time_msec();
  return true;
}

void set_run_flags(bool close_at_end, bool one_pass) {
  engine.prog_end = false;
  engine.step_bwd = false;
  engine.close_at_end = close_at_end;
  engine.one_pass = one_pass;
}

void resume_into(se_run_state state) {
  engine.state = se_run_state::Resuming;
  engine.resume_phase = ResumePhase::MovingBack;
  engine.resume_state = state;
}

bool int_se_start(bool close_at_end, bool one_pass) {
  if (!require_enabled_robot(kStartRefusals) ||
      !require(!mot_get_motion_info().track.error, SeMsg::StartTrackingError) || !get_going(kStartRefusals, true)) {
    return false;
  }
  set_run_flags(close_at_end, one_pass);
  resume_into(se_run_state::Running);
  kSeMessages.info(SeMsg::EnterRun);
  return true;
}

bool start_step(bool backward) {
  const auto lock = lock_engine();
  const Refusals& refusals = backward ? kBackwardRefusals : kForwardRefusals;
  const bool move_interrupted = engine.backup.valid && engine.backup.number == 0;
  if (!require_enabled_robot(refusals) || !get_going(refusals, move_interrupted)) return false;
  set_run_flags(false, false);
  engine.step_bwd = backward;
  if (move_interrupted) {
    resume_into(se_run_state::Replaying);
  } else {
    begin_step();
  }
  return true;
}

/// Leaves a single fresh frame on the first line of a program.
void restart_with(int file_index) {
  clear_motion_backup();
  se_builtins_reset(kForegroundTask);
  mot_track_reset_error();
  engine.pp_stack = 0;
  start_frame(engine.top(), file_index, engine.files[file_index]->program);
}

}  // namespace

bool check_enable_prog_di() {
  const int input = mot_get_enable_prog_di();
  return input <= 0 || io_read_ext_di(input - 1);
}

void update_rob_pp(const mot_move_progress& move) {
  se_local_stack& frame = engine.top();
  if (const std::optional<int> line = frame.moves.line_of(move.tag))
    frame.rob_pp = move.fraction >= 1 ? frame.pp_ins : *line;
}

void update_rob_pp() { update_rob_pp(mot_get_motion_info().move); }

void begin_step() {
  clear_motion_backup();
  engine.state = engine.step_bwd ? se_run_state::StepBackward : se_run_state::StepForward;
  send_event(engine.step_bwd ? SE_APP_EVENT_STEP_BACKWARD : SE_APP_EVENT_STEP_FORWARD);
}

void go_to_pause() {
  if (!is_active(engine.state)) return;
  send_event(SE_APP_EVENT_PRE_PAUSE);
  mot_stop(mot_wait::Yes);

  if (pointer_is_valid()) {
    update_rob_pp();
    if (se_query_ins_in_step() || engine.prog_end) {
      clear_motion_backup();
    } else if (engine.state != se_run_state::Resuming) {
      take_motion_backup();
    }
    if (engine.top().ins_stepped) clear_line_flags(engine.top());
  }

  engine.state = se_run_state::Stopped;
  update_motion_act_load();
  send_event(SE_APP_EVENT_PAUSE);
}

void int_se_pause() {
  if (!is_active(engine.state)) return;
  go_to_pause();
  kSeMessages.info(SeMsg::EnterPaused);
}

bool int_se_resume() {
  return engine.state == se_run_state::Running || int_se_start(engine.close_at_end, engine.one_pass);
}

void close_program() {
  go_to_pause();
  clear_motion_backup();
  se_builtins_reset(kForegroundTask);
  engine.pp_stack = -1;
  set_run_flags(false, false);
  engine.state = se_run_state::Closed;
  send_event(SE_APP_EVENT_CLOSE_PROG);
  kSeMessages.info(SeMsg::ProgramClosed);
}

bool motion_is_done() {
  const mot_motion_info motion = mot_get_motion_info();
  // Resting on a conveyor's target counts; slowing down after letting go of it does not.
  return !motion.busy && (motion.state == MOT_STATE_READY || (motion.state == MOT_STATE_MOVE && motion.track.active));
}

bool se_query_ins_in_step() {
  return engine.state == se_run_state::StepForward || engine.state == se_run_state::StepBackward ||
         engine.state == se_run_state::Stepping;
}

bool se_open_prog(int file_index) {
  const auto lock = lock_engine();
  if (!require_closed() || !engine.slot(file_index)) return false;
  set_run_flags(false, false);
  restart_with(file_index);
  engine.state = se_run_state::Stopped;
  engine.statis.reported.run_ms = 0;
  send_event(SE_APP_EVENT_OPEN_PROG);
  kSeMessages.info(SeMsg::ProgramOpened, engine.top_program().name.c_str());
  return true;
}

void se_close_prog() {
  const auto lock = lock_engine();
  if (engine.state == se_run_state::Closed) return;
  mot_track_reset_error();
  close_program();
}

bool se_start(bool close_at_end, bool one_pass) {
  save_all_files(SaveScope::Modified);
  const auto lock = lock_engine();
  return int_se_start(close_at_end, one_pass);
}

bool se_resume() {
  save_all_files(SaveScope::Modified);
  const auto lock = lock_engine();
  return int_se_resume();
}

void se_pause() {
  const auto lock = lock_engine();
  int_se_pause();
}

bool se_step_fwd() { return start_step(false); }

bool se_step_bwd() { return start_step(true); }

void se_step_abord() {
  const auto lock = lock_engine();
  if (!se_query_ins_in_step() && engine.state != se_run_state::Replaying) return;
  send_event(SE_APP_EVENT_STEP_ABORT);
  go_to_pause();
}

bool se_pptomain() {
  const auto lock = lock_engine();
  if (!require_stopped()) return false;
  engine.prog_end = false;
  restart_with(engine.stacks.front().pp_file);
  send_event(SE_APP_EVENT_PP_TO_MAIN);
  kSeMessages.info(SeMsg::PointerToMain);
  return true;
}

bool se_set_pointer(int line) {
  const auto lock = lock_engine();
  if (!require_stopped() ||
      !require(line >= 0 && line < kMaxLines && line <= engine.top_program().line_count(), SeMsg::InvalidPointer)) {
    return false;
  }
  advance_to(engine.top(), line);
  clear_loop_counters(engine.top());
  clear_motion_backup();
  send_event(SE_APP_EVENT_SET_POINTER);
  return true;
}

}  // namespace tesmar
