#include "controller/script/engine/state.h"

#include <algorithm>

namespace tesmar {

se_engine g_SEMain;
sys_mutex_t g_SEMutex;

void se_task_statis::update(se_run_state state, std::uint64_t now_ms) {
  reported.live_ms = static_cast<std::int64_t>(now_ms - open_ms);
  if (is_active(state) && now_ms > last_ms) {
    const auto elapsed = static_cast<std::int64_t>(now_ms - last_ms);
    reported.run_ms += elapsed;
    reported.run_total_ms += elapsed;
  } else if (state == se_run_state::Stopped && is_active(prev_state)) {
    ++reported.pauses;
  }
  reported.cycles = cycle_count;
  last_ms = now_ms;
  prev_state = state;
}

se_info task_info(se_run_state state, const se_task_statis& statis) {
  se_info info;
  info.state = state;
  info.check_file = statis.check_file;
  info.check_ins = statis.check_ins;
  info.statistics = statis.reported;
  info.active_tool = g_SEMain.global_stack.active_tool;
  info.active_user = g_SEMain.global_stack.active_user;
  info.active_load = g_SEMain.global_stack.active_load;
  return info;
}

bool require_closed() {
  if (g_SEMain.state == se_run_state::Closed) return true;
  kSeMessages.error(SeMsg::CloseProgramFirst);
  return false;
}

bool require_not_running() {
  if (!is_active(g_SEMain.state)) return true;
  kSeMessages.error(SeMsg::PauseProgramFirst);
  return false;
}

bool pointer_is_valid() {
  if (!g_SEMain.has_frame()) return false;
  const se_local_stack& frame = g_SEMain.top();
  const ProgramSlot* slot = g_SEMain.slot(frame.pp_file);
  return slot && frame.pp_ins >= 0 && frame.pp_ins <= slot->program.line_count();
}

void start_frame(se_local_stack& frame, int file_index, const se_prog_file& program) {
  clear_in_place(frame);
  frame.pp_file = file_index;
  std::ranges::copy(program.lp_init, frame.LP.begin());
}

void clear_line_flags(se_local_stack& frame) { frame.ins_started = frame.ins_stepped = frame.ins_pending = false; }

void advance_to(se_local_stack& frame, int line) {
  frame.pp_ins = line;
  clear_line_flags(frame);
}

void clear_loop_counters(se_local_stack& frame) {
  frame.repeat_count.fill(0);
  frame.for_started.fill(false);
}

void rewind(se_local_stack& frame) {
  advance_to(frame, 0);
  frame.rob_pp = 0;
  frame.moves = {};
  clear_loop_counters(frame);
}

}  // namespace tesmar
