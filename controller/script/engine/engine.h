// The script interpreter: its life cycle, the control of the foreground program and of the four
// background tasks, and their status.
//
// One non-recursive mutex, the engine lock, guards all of the interpreter. Every function here
// but se_get_last_pass takes it, so any thread may call them except the real-time threads and
// code that the engine itself calls (handlers, callbacks). Starting, stepping and pausing wait
// for the motion cycle, and hold the lock meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "controller/script/engine/events.h"
#include "controller/script/engine/program.h"
#include "rpc/script_records.h"

namespace tesmar {

inline constexpr int kMaxCallDepth = 8;  ///< Frames, the main program among them.

enum se_run_mode { SE_RUN_ONCE = 0, SE_RUN_CYCLE = 1 };

// Life cycle, in the order of the calls. The packages register between se_open and se_reload_all.

/// `directory` holds the programs and the global data, and ends in a slash.
bool se_init(std::string_view directory);
/// Leaves the engine empty and closed, with the built-in instructions registered.
bool se_open();
/// Loads the global data and all programs. Refused while a program is open.
bool se_reload_all();
/// One pass of the foreground: at most one line. The engine thread makes one every 100 microseconds.
void se_loop();
/// One pass of each background task, after se_loop.
void se_back_task_loop();
/// Writes the programs and global tables that have changed. It has a thread of its own and holds
/// the engine lock only to copy them, so a running program never waits for the storage device.
void se_save_loop();
/// Saves what is still unsaved and releases what the instructions hold.
void se_close();
void se_exit();

// The foreground program.

bool se_open_prog(int file_index);
void se_close_prog();

/// Starts the stopped program. If the robot has left the place where it was paused it moves back
/// there first, and then finishes the interrupted motion. `close_at_end` closes the program once
/// it has ended; `one_pass` ends it after one pass even in cycle mode.
bool se_start(bool close_at_end, bool one_pass);
/// The start button: se_start with the arguments of the last start; true at once when running.
bool se_resume();
void se_pause();

bool se_step_fwd();
bool se_step_bwd();
void se_step_abord();

/// Back to the first line of the main program, with fresh local variables.
bool se_pptomain();
/// Puts the pointer of the current program on a line (from 0), or on its end.
bool se_set_pointer(int line);

/// What the operator should know before a start. Both are false when no motion was interrupted.
struct se_start_warnings {
  bool moved = false;        ///< The robot is more than 1 mm or 1 degree from where it was paused.
  bool backup_gone = false;  ///< An edit has discarded the rest of the interrupted motion.
};
se_start_warnings se_start_check();

se_run_mode se_get_run_mode();
/// Refuses a number that is no se_run_mode.
bool se_set_run_mode(int mode);

// The background tasks, 0 to 3. Each runs a copy of its program, once per start.

bool se_back_task_open(int back_task_id, int file_index);
void se_back_task_close(int back_task_id);
bool se_back_task_run(int back_task_id);
void se_back_task_pause(int back_task_id);

// Status.

struct se_statistics {
  std::int64_t live_ms = 0;       ///< Since the engine was opened.
  std::int64_t run_ms = 0;        ///< Spent active since the program was opened.
  std::int64_t run_total_ms = 0;  ///< The same since the engine was opened.
  std::int64_t cycles = 0;        ///< Passes through the end of the main program.
  std::int64_t pauses = 0;
};

struct se_info {
  se_run_state state = se_run_state::Closed;
  se_name file_name;  ///< Of the current frame: a called program while that runs.
  int pp_ins = 0;
  int rob_pp = 0;
  int check_file = 0;  ///< Program and line at which the last structure check stopped.
  int check_ins = 0;
  se_statistics statistics;
  int active_tool = 0;
  int active_user = 0;
  int active_load = 0;
};

se_info se_get_info();
/// An all-zero record for an unknown task.
se_info se_back_task_get_info(int back_task_id);

/// The foreground's call stack, main program first.
struct se_run_stacks {
  struct Frame {
    se_name file_name;
    int pp_ins = 0;
  };
  std::array<Frame, kMaxCallDepth> frames{};
  int depth = 0;
};
se_run_stacks se_get_run_stacks();

/// Empty when no program is open.
se_name se_get_main_file_name();

/// The foreground as the engine's last pass left it, with the frames that were active then.
struct se_last_pass {
  se_info info;
  se_run_stacks stacks;
  rpc_se_user active_user;
  rpc_se_tool active_tool;
};
/// Waits for no lock but one held for a copy, so it serves those that publish the cell's state while a pause holds
/// the engine until the robot stands. At most one pass behind the engine.
se_last_pass se_get_last_pass();

}  // namespace tesmar
