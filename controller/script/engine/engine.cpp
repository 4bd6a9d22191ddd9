// The engine's life cycle, its pass and its status.
#include "controller/script/engine/engine.h"

#include "controller/core/clock.h"
#include "controller/core/mutex.h"
#include "controller/devices/io/io.h"
#include "controller/devices/plc/plc.h"
#include "controller/script/engine/builtins.h"
#include "controller/script/engine/control.h"
#include "controller/script/engine/files.h"
#include "controller/script/engine/state.h"
#include "controller/script/engine/storage.h"
#include "controller/script/engine/variables.h"

namespace tesmar {
namespace {

se_engine& engine = g_SEMain;

constexpr int kRelayProgramOpen = 295;
constexpr int kRelayProgramRunning = 296;
constexpr int kRelayProgramStepping = 297;

/// Shows the foreground's state on the system outputs and to the PLC. A replay changes neither.
void publish_state() {
  if (engine.state == se_run_state::Replaying) return;
  const bool open = engine.state != se_run_state::Closed;
  io_write_sys_do(kSysDoProgramRunning, is_active(engine.state));
  io_write_sys_do(kSysDoProgramOpen, open);
  const auto relays = plc_get_sm_buffer();
  relays[kRelayProgramOpen] = open;
  relays[kRelayProgramRunning] = engine.state == se_run_state::Running;
  relays[kRelayProgramStepping] = se_query_ins_in_step();
}

void advance_clocks(std::uint64_t now_ms) {
  for (se_clock& clock : engine.global_stack.CLOCK) {
    if (clock.running) clock.value = clock.held + static_cast<double>(now_ms - clock.start_ms) / 1000;
  }
}

void reset_all_builtins() {
  const auto lock = lock_engine();
  for (int task = 0; task < kTaskCount; ++task) se_builtins_reset(task);
}

se_name name_of_program_in(const se_local_stack& frame) { return engine.files[frame.pp_file]->program.name; }

// Under the engine lock, as those that follow.

se_info info_now() {
  se_info info = task_info(engine.state, engine.statis);
  if (engine.has_frame()) {
    info.file_name = name_of_program_in(engine.top());
    info.pp_ins = engine.top().pp_ins;
    info.rob_pp = engine.top().rob_pp;
  }
  return info;
}

se_run_stacks stacks_now() {
  se_run_stacks stacks;
  for (const se_local_stack& frame : engine.frames())
    stacks.frames[stacks.depth++] = {name_of_program_in(frame), frame.pp_ins};
  return stacks;
}

sys_mutex_t g_last_pass_mutex;
se_last_pass g_last_pass;

void publish_last_pass() {
  const se_last_pass now{info_now(), stacks_now(), se_query_active_USER(), se_query_active_TOOL()};
  const std::lock_guard lock(g_last_pass_mutex);
  g_last_pass = now;
}

}  // namespace

bool se_init(std::string_view directory) {
  engine.prog_dir = directory;
  se_file_add_taker();
  se_add_combined_data_checker();
  return true;
}

bool se_open() {
  const std::string directory = engine.prog_dir;
  clear_in_place(engine);
  engine.prog_dir = directory;
  publish_user_frames();

  const std::uint64_t now_ms = sys_get_time_msec();
  engine.statis.open_ms = engine.statis.last_ms = now_ms;
  for (se_back_task& task : engine.back_tasks) task.statis.open_ms = now_ms;
  se_builtins_register();
  reset_all_builtins();
  publish_last_pass();
  return true;
}

void se_close() {
  save_all_files(SaveScope::Modified);
  reset_all_builtins();
}

void se_exit() { clear_in_place(engine); }

void se_loop() {
  const auto lock = lock_engine();
  publish_state();
  foreground_pass();
  se_builtins_loop(kForegroundTask);
  const std::uint64_t now_ms = sys_get_time_msec();
  advance_clocks(now_ms);
  engine.statis.update(engine.state, now_ms);
  publish_last_pass();
}

se_run_mode se_get_run_mode() {
  const auto lock = lock_engine();
  return engine.run_mode;
}

bool se_set_run_mode(int mode) {
  if (mode != SE_RUN_ONCE && mode != SE_RUN_CYCLE) return false;
  const auto lock = lock_engine();
  engine.run_mode = static_cast<se_run_mode>(mode);
  return true;
}

se_info se_get_info() {
  const auto lock = lock_engine();
  return info_now();
}

se_run_stacks se_get_run_stacks() {
  const auto lock = lock_engine();
  return stacks_now();
}

se_last_pass se_get_last_pass() {
  const std::lock_guard lock(g_last_pass_mutex);
  return g_last_pass;
}

se_name se_get_main_file_name() {
  const auto lock = lock_engine();
  return engine.has_frame() ? name_of_program_in(engine.stacks.front()) : se_name{};
}

}  // namespace tesmar
