// The four background tasks. Each runs a copy of one program in a single frame, whatever the
// foreground and the robot are doing.
#include "controller/core/clock.h"
#include "controller/script/engine/builtins.h"
#include "controller/script/engine/control.h"
#include "controller/script/engine/executor.h"
#include "controller/script/engine/state.h"
#include "controller/script/engine/structure.h"

namespace tesmar {
namespace {

bool exists(int back_task_id) { return valid_index(back_task_id, kBackTaskCount); }

/// The task index, which is also the task's number in messages.
int number_of(int back_task_id) { return back_task_id + 1; }

void close_task(int back_task_id) {
  se_builtins_reset(number_of(back_task_id));
  g_SEMain.back_tasks[back_task_id].state = se_run_state::Closed;
}

void stop_by_itself(int back_task_id) {
  g_SEMain.back_tasks[back_task_id].state = se_run_state::Stopped;
  kSeMessages.info(SeMsg::BackEnterPause, number_of(back_task_id));
}

void back_loop_run(int back_task_id) {
  se_back_task& task = g_SEMain.back_tasks[back_task_id];
  se_local_stack& frame = task.stack;
  if (!valid_index(frame.pp_ins, task.prog.line_count())) {
    if (frame.pp_ins == task.prog.line_count()) {
      ++task.statis.cycle_count;
      kSeMessages.info(SeMsg::BackFinished, number_of(back_task_id));
    }
    rewind(frame);
    return stop_by_itself(back_task_id);
  }

  const LineOutcome outcome = LineExecutor(number_of(back_task_id), task.prog, frame).execute();
  if (outcome.kind == LineOutcome::Advance) {
    advance_to(frame, outcome.target);
  } else if (outcome.kind == LineOutcome::Pause) {
    stop_by_itself(back_task_id);
  } else if (outcome.kind == LineOutcome::Abort) {
    kSeMessages.info(SeMsg::BackAborted, number_of(back_task_id), task.prog.name.c_str(), frame.pp_ins + 1);
    close_task(back_task_id);
  }
}

}  // namespace

bool int_se_back_task_run(int back_task_id) {
  se_back_task& task = g_SEMain.back_tasks[back_task_id];
  if (task.state == se_run_state::Closed) {
    kSeMessages.error(SeMsg::BackRunWhileClosed, number_of(back_task_id));
    return false;
  }
  task.state = se_run_state::Running;
  kSeMessages.info(SeMsg::BackResumed, number_of(back_task_id));
  return true;
}

void int_se_back_task_pause(int back_task_id) {
  se_back_task& task = g_SEMain.back_tasks[back_task_id];
  if (!is_active(task.state)) return;
  task.state = se_run_state::Stopped;
  kSeMessages.info(SeMsg::BackPaused, number_of(back_task_id));
}

bool se_back_task_open(int back_task_id, int file_index) {
  if (!exists(back_task_id)) return false;
  const auto lock = lock_engine();
  se_back_task& task = g_SEMain.back_tasks[back_task_id];
  if (task.state != se_run_state::Closed) {
    kSeMessages.error(SeMsg::BackOpenWhileOpen, number_of(back_task_id));
    return false;
  }
  const ProgramSlot* slot = g_SEMain.slot(file_index);
  if (!slot) return false;

  task.prog = slot->program;
  for (se_prog_line& line : task.prog.lines) bind_line(line, task.ins_list);
  const StructureCheck check = update_prog_file(task.prog);
  task.statis.check_ins = check.line;
  if (!check.passed) {
    kSeMessages.error(SeMsg::BackOpenParseError, number_of(back_task_id));
    return false;
  }

  se_builtins_reset(number_of(back_task_id));
  start_frame(task.stack, 0, task.prog);
  task.statis.reported.run_ms = 0;
  task.statis.last_ms = sys_get_time_msec();
  task.state = se_run_state::Stopped;
  kSeMessages.info(SeMsg::BackOpened, number_of(back_task_id), task.prog.name.c_str());
  return true;
}

void se_back_task_close(int back_task_id) {
  const auto lock = lock_engine();
  if (!exists(back_task_id) || g_SEMain.back_tasks[back_task_id].state == se_run_state::Closed) return;
  close_task(back_task_id);
  kSeMessages.info(SeMsg::BackClosed, number_of(back_task_id));
}

bool se_back_task_run(int back_task_id) {
  const auto lock = lock_engine();
  return exists(back_task_id) && int_se_back_task_run(back_task_id);
}

void se_back_task_pause(int back_task_id) {
  const auto lock = lock_engine();
  if (exists(back_task_id)) int_se_back_task_pause(back_task_id);
}

se_info se_back_task_get_info(int back_task_id) {
  if (!exists(back_task_id)) return {};
  const auto lock = lock_engine();
  const se_back_task& task = g_SEMain.back_tasks[back_task_id];
  se_info info = task_info(task.state, task.statis);
  if (task.state != se_run_state::Closed) {
    info.file_name = task.prog.name;
    info.pp_ins = task.stack.pp_ins;
  }
  return info;
}

void se_back_task_loop() {
  const auto lock = lock_engine();
  const std::uint64_t now_ms = sys_get_time_msec();
  for (int id = 0; id < kBackTaskCount; ++id) {
    se_back_task& task = g_SEMain.back_tasks[id];
    if (task.state == se_run_state::Running) back_loop_run(id);
    se_builtins_loop(number_of(id));
    task.statis.update(task.state, now_ms);
  }
}

}  // namespace tesmar
