// What the foreground does in one pass, by its state: resuming, running, stepping, replaying.
#include <algorithm>

#include "controller/motion/interface/mot.h"
#include "controller/script/engine/control.h"
#include "controller/script/engine/executor.h"
#include "controller/script/engine/state.h"

namespace tesmar {
namespace {

se_engine& engine = g_SEMain;

/// Whether a state's handler wants the program paused after its pass.
enum class Verdict { GoOn, Pause };

bool at_end_of_file() { return engine.top().pp_ins == engine.top_program().line_count(); }
LineExecutor current_line() { return {kForegroundTask, engine.top_program(), engine.top()}; }

Verdict pause_because(SeMsg reason) {
  kSeMessages.error(reason);
  return Verdict::Pause;
}

/// What must hold before every pass of an active state.
Verdict supervise(const mot_motion_info& motion) {
  if (!check_enable_prog_di()) return pause_because(SeMsg::StoppedInputOff);
  if (!pointer_is_valid()) return Verdict::Pause;
  const mot_state_enum needed = engine.state == se_run_state::StepForward ? MOT_STATE_ENABLE : MOT_STATE_READY;
  if (motion.state < needed) {
    return engine.state == se_run_state::Running ? pause_because(SeMsg::MotionStopped) : Verdict::Pause;
  }
  if (engine.state != se_run_state::Resuming && !send_event(SE_APP_EVENT_LOOP_CHECK)) {
    return pause_because(SeMsg::ApplicationStopped);
  }
  return Verdict::GoOn;
}

/// The caller stays on its CALL line, marked as entered, and goes on from there after the return.
void push_frame(int file_index) {
  clear_line_flags(engine.top());
  engine.top().ins_started = true;
  ++engine.pp_stack;
  start_frame(engine.top(), file_index, engine.files[file_index]->program);
}

void pop_frame() { --engine.pp_stack; }

Verdict abort_when_robot_stands() {
  if (!motion_is_done()) return Verdict::GoOn;
  engine.prog_end = true;
  engine.close_at_end = true;
  kSeMessages.info(SeMsg::Aborted, engine.top_program().name.c_str(), engine.top().pp_ins + 1);
  return Verdict::Pause;
}

Verdict loop_resuming() {
  switch (engine.resume_phase) {
    case ResumePhase::MovingBack:
      if (const mot_motion_info motion = mot_get_motion_info(); motion.state == MOT_STATE_READY && !motion.busy) {
        engine.resume_phase = ResumePhase::AskingApplications;
      }
      break;
    case ResumePhase::AskingApplications:
      if (send_event(SE_APP_EVENT_START_CHECK)) engine.resume_phase = ResumePhase::Restoring;
      break;
    case ResumePhase::Restoring:
      if (!restore_motion_backup()) return pause_because(SeMsg::StartRestoreFailed);
      engine.state = engine.resume_state;
      send_event(engine.state == se_run_state::Replaying ? SE_APP_EVENT_RUN_BACKUP_PATH : SE_APP_EVENT_START);
      break;
  }
  return Verdict::GoOn;
}

Verdict run_past_end_of_file() {
  if (engine.pp_stack > 0) {
    pop_frame();
    return Verdict::GoOn;
  }
  if (engine.run_mode == SE_RUN_CYCLE && !engine.one_pass) {
    advance_to(engine.top(), 0);
    clear_loop_counters(engine.top());
    ++engine.statis.cycle_count;
    return Verdict::GoOn;
  }
  if (!motion_is_done()) return Verdict::GoOn;
  engine.prog_end = true;
  rewind(engine.top());
  ++engine.statis.cycle_count;
  kSeMessages.info(SeMsg::ProgramFinished);
  return Verdict::Pause;
}

Verdict loop_run() {
  if (at_end_of_file()) return run_past_end_of_file();
  const LineOutcome outcome = current_line().execute();
  switch (outcome.kind) {
    case LineOutcome::Stay: break;
    case LineOutcome::Advance:
      ++engine.exec_seq;
      advance_to(engine.top(), outcome.target);
      break;
    case LineOutcome::Call: push_frame(outcome.target); break;
    case LineOutcome::Pause: return Verdict::Pause;
    case LineOutcome::Abort: return abort_when_robot_stands();
  }
  return Verdict::GoOn;
}

/// The pointer moves only when the line and the robot have finished.
Verdict finish_step_at(int line) {
  engine.step_next_ins = line;
  engine.state = se_run_state::Stepping;
  return Verdict::GoOn;
}

/// A step executes an instruction from its beginning, even one that a run has left half done.
Verdict step_instruction(se_ins_decl handler, int next_line) {
  se_local_stack& frame = engine.top();
  clear_line_flags(frame);
  ++engine.exec_seq;
  const InsResult result = current_line().call_handler(handler);
  frame.ins_stepped = true;
  if (result == InsResult::Failed) return Verdict::Pause;
  frame.ins_pending = result != InsResult::Done;
  return finish_step_at(next_line);
}

Verdict loop_step_fwd() {
  if (at_end_of_file()) {
    if (engine.pp_stack > 0) {
      pop_frame();
    } else {
      rewind(engine.top());
      ++engine.statis.cycle_count;
    }
    return Verdict::Pause;
  }

  LineExecutor executor = current_line();
  if (const se_ins_entry* instruction = executor.line().instruction) {
    return step_instruction(instruction->exec_handler, executor.line().true_line);
  }
  const LineOutcome outcome = executor.execute();
  switch (outcome.kind) {
    case LineOutcome::Stay: break;
    case LineOutcome::Advance: return finish_step_at(outcome.target);
    case LineOutcome::Call: push_frame(outcome.target); return finish_step_at(0);
    case LineOutcome::Pause: return Verdict::Pause;
    case LineOutcome::Abort: return abort_when_robot_stands();
  }
  return Verdict::GoOn;
}

/// Goes up the text line by line; it does not retrace jumps, loops or calls.
Verdict loop_step_bwd() {
  se_local_stack& frame = engine.top();
  if (frame.pp_ins == 0) {
    if (engine.pp_stack > 0) {
      kSeMessages.warning(SeMsg::NoBackwardStep);
      pop_frame();
      clear_line_flags(engine.top());
    }
    return Verdict::Pause;
  }

  if (!at_end_of_file()) {
    const se_prog_line& line = engine.top_program().lines[frame.pp_ins];
    if (line.instruction && line.instruction->back_handler)
      return step_instruction(line.instruction->back_handler, frame.pp_ins - 1);
    if (line.kind == se_line_kind::Instruction) kSeMessages.warning(SeMsg::NoBackwardStep);
  }
  advance_to(frame, frame.pp_ins - 1);
  return Verdict::Pause;
}

Verdict loop_steping() {
  se_local_stack& frame = engine.top();
  if (frame.ins_pending) {
    LineExecutor executor = current_line();
    const se_ins_entry& instruction = *executor.line().instruction;
    const InsResult result =
        executor.call_handler(engine.step_bwd ? instruction.back_handler : instruction.exec_handler);
    frame.ins_pending = result == InsResult::Again;
    return result == InsResult::Failed ? Verdict::Pause : Verdict::GoOn;
  }
  if (!motion_is_done()) return Verdict::GoOn;
  ++engine.exec_seq;
  advance_to(frame, engine.step_next_ins);
  return Verdict::Pause;
}

Verdict loop_run_backup_path() {
  if (motion_is_done()) begin_step();
  return Verdict::GoOn;
}

Verdict handle_active_state() {
  switch (engine.state) {
    case se_run_state::Resuming: return loop_resuming();
    case se_run_state::Running: return loop_run();
    case se_run_state::StepForward: return loop_step_fwd();
    case se_run_state::StepBackward: return loop_step_bwd();
    case se_run_state::Stepping: return loop_steping();
    case se_run_state::Replaying: return loop_run_backup_path();
    default: return Verdict::GoOn;
  }
}

}  // namespace

void foreground_pass() {
  if (engine.state == se_run_state::Stopped && engine.prog_end && engine.close_at_end) close_program();
  if (!is_active(engine.state)) return;

  // One look at the motion serves the pass: the robot pointer may lag the robot by a pass.
  const mot_motion_info motion = mot_get_motion_info();
  if (supervise(motion) == Verdict::GoOn && handle_active_state() == Verdict::GoOn) {
    update_rob_pp(motion.move);
    return;
  }
  // A step always ends in a pause, so that is no news.
  const bool announce = engine.state == se_run_state::Running || engine.state == se_run_state::Resuming;
  go_to_pause();
  if (announce) kSeMessages.info(SeMsg::EnterPause);
}

}  // namespace tesmar
