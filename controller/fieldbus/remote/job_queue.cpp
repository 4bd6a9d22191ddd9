#include "controller/fieldbus/remote/job_queue.h"

#include "controller/core/main_messages.h"
#include "controller/core/numbers.h"
#include "controller/fieldbus/robot_control.h"
#include "controller/script/engine/engine.h"
#include "controller/script/engine/files.h"

namespace tesmar {

using enum rpc_remote_task_state_enum;

bool launch_program(std::string_view name, bool as_job) {
  const int slot = se_file_get_index_by_name(name);
  if (slot == kNoProgram) {
    kMainMessages.error(MainMessage::RemoteNoProgram, name);
    return false;
  }
  se_close_prog();
  return se_open_prog(slot) && se_start(as_job, as_job);
}

void JobQueue::press(int task) {
  switch (info_.state[task]) {
    case Idle:
      if (!current_ && !first_waiting()) released_ = true;
      info_.state[task] = Waiting;
      info_.booking[task] = ++last_booking_;
      kMainMessages.info(MainMessage::RemoteJobBooked, task + 1);
      break;
    case Waiting:
      unbook(task);
      kMainMessages.info(MainMessage::RemoteJobCancelled, task + 1);
      break;
    case Executing: start(); break;
  }
}

void JobQueue::start() {
  released_ = true;
  resume_requested_ = true;
}

void JobQueue::clear() {
  info_ = {};
  current_.reset();
  hold();
}

void JobQueue::advance(const Arc_RemoteAppCfg& cfg, bool drives_on) {
  if (current_ && current_->cycles_at_launch) follow(cfg.tasks[current_->task]);
  resume_requested_ = false;
  if (current_ && current_->cycles_at_launch) return;

  // A program that is none of ours may stop for any reason; that must not be the cue for a job.
  if (!drives_on || is_active(se_get_info().state)) hold();
  if (!released_) return;
  if (!current_) {
    const std::optional<int> next = first_waiting();
    if (!next) return hold();
    current_ = Execution{*next};
    info_.state[*next] = Executing;
  }
  launch(cfg.tasks[current_->task]);
}

std::optional<int> JobQueue::first_waiting() const {
  std::optional<int> first;
  for (int task = 0; task < kRemoteTasks; ++task) {
    if (info_.state[task] == Waiting && (!first || info_.booking[task] < info_.booking[*first])) first = task;
  }
  return first;
}

void JobQueue::follow(const RemoteTask& job) {
  // In this order, a program that ends between the two looks is seen to have ended, not to have vanished.
  const bool still_open = is_main_program(current_->extra ? job.ext_prog : job.program);
  const se_info script = se_get_info();
  if (still_open && is_active(script.state)) {
    // Also when it was the pendant that resumed it, but not when it is stepped to its end.
    if (script.state != se_run_state::Resuming) released_ = script.state == se_run_state::Running;
  } else if (script.statistics.cycles != current_->cycles_at_launch) {
    finish_program(job);
  } else if (still_open) {
    released_ = resume_requested_ && se_start(true, true);
  } else {
    abandon();
  }
}

void JobQueue::finish_program(const RemoteTask& job) {
  const int task = current_->task;
  if (!current_->extra) {
    counts_[task] = saturate<std::int32_t>(std::int64_t{counts_[task]} + 1);
    if (job.ext_enable == 1 && job.ext_cnt > 0 && counts_[task] % job.ext_cnt == 0) {
      current_ = Execution{task, true};
      return;
    }
  }
  unbook(task);
}

void JobQueue::launch(const RemoteTask& job) {
  current_->cycles_at_launch = se_get_info().statistics.cycles;
  if (!launch_program(current_->extra ? job.ext_prog : job.program, true)) abandon();
}

void JobQueue::abandon() {
  kMainMessages.warning(MainMessage::RemoteJobAbandoned, current_->task + 1);
  unbook(current_->task);
  hold();
}

void JobQueue::unbook(int task) {
  if (info_.state[task] == Executing) current_.reset();
  info_.state[task] = Idle;
  info_.booking[task] = 0;
}

}  // namespace tesmar
