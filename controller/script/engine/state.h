// The interpreter's state, shared by the files of the engine and by nothing else.
//
// `g_SEMutex` is the engine lock and guards all of it. Programs are allocated when they are
// loaded or edited; running one allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/motion/mot_motion_info.h"
#include "controller/script/engine/engine.h"
#include "controller/script/engine/file_formats.h"
#include "controller/script/engine/instruction.h"

namespace tesmar {

/// How the contents of one file stand to what is in memory.
struct SaveMark {
  bool modified = false;
  /// The last write failed, and that has been reported; the retry of the kept values writes it (`core/kept_values.h`).
  bool failing = false;
  /// The file was not used whole when it was read, and no copy of it could be kept: it is not written over.
  bool held = false;
};

struct ProgramSlot {
  se_prog_file program;
  SaveMark save;
};

/// Entries never move, because the lines of programs point at them.
using Registry = std::deque<se_ins_entry>;

struct se_task_statis {
  /// Accounts for the time since the previous pass, which the task has left in `state`.
  void update(se_run_state state, std::uint64_t now_ms);

  se_statistics reported;
  int check_file = 0;
  int check_ins = 0;
  int cycle_count = 0;
  std::uint64_t open_ms = 0;
  std::uint64_t last_ms = 0;
  se_run_state prev_state = se_run_state::Closed;
};

struct se_back_task {
  se_prog_file prog;  ///< Its own copy, which later edits do not reach.
  Registry ins_list;
  se_run_state state = se_run_state::Closed;
  se_local_stack stack;
  se_task_statis statis;
};

enum class ResumePhase { MovingBack, AskingApplications, Restoring };

struct se_engine {
  int file_num() const { return static_cast<int>(files.size()); }
  ProgramSlot* slot(int index) { return valid_index(index, files.size()) ? files[index].get() : nullptr; }
  SaveMark& mark(DataFile file) { return data_marks[static_cast<std::size_t>(file)]; }

  bool has_frame() const { return pp_stack >= 0; }
  std::span<se_local_stack> frames() { return std::span(stacks).first(pp_stack + 1); }
  /// The current frame and its program. Only while a program is open.
  se_local_stack& top() { return stacks[pp_stack]; }
  se_prog_file& top_program() { return files[top().pp_file]->program; }

  std::string prog_dir;

  se_global_stack global_stack;
  bool data_loaded = false;
  bool combined_file_read = false;  ///< GlobalData.data is to go once the separate files are written.
  std::array<SaveMark, std::size(kDataFiles)> data_marks;
  std::vector<std::unique_ptr<ProgramSlot>> files;

  Registry ins_list;
  std::vector<se_app_cb> app_cb;

  // The foreground.
  se_run_state state = se_run_state::Closed;
  se_run_mode run_mode = SE_RUN_ONCE;
  std::array<se_local_stack, kMaxCallDepth> stacks;
  int pp_stack = -1;  ///< The top frame; -1 while no program is open.
  se_task_statis statis;
  std::int64_t exec_seq = 1;  ///< Differs for every execution of a line, and is never 0.
  bool prog_end = false;      ///< The main program has ended or was aborted.
  bool close_at_end = false;
  bool one_pass = false;

  // Stepping and resuming.
  bool step_bwd = false;
  int step_next_ins = 0;   ///< Where the pointer goes when the step is complete.
  mot_backup_info backup;  ///< Where the last pause interrupted the robot.
  ResumePhase resume_phase = ResumePhase::MovingBack;
  se_run_state resume_state = se_run_state::Running;

  std::array<se_back_task, kBackTaskCount> back_tasks;
};

extern se_engine g_SEMain;
extern sys_mutex_t g_SEMutex;

[[nodiscard]] inline std::lock_guard<sys_mutex_t> lock_engine() { return std::lock_guard(g_SEMutex); }

/// `record = {}` without a temporary, for records too large for a thread's stack.
template <typename Record>
void clear_in_place(Record& record) {
  std::destroy_at(&record);
  std::construct_at(&record);
}

// Everything below needs the engine lock.

/// The two conditions that guard changes from outside. They log why they refuse.
bool require_closed();
bool require_not_running();

/// Whether the top frame stands on a line of a loaded program, or on its end.
bool pointer_is_valid();

/// A fresh frame on the first line of a program.
void start_frame(se_local_stack& frame, int file_index, const se_prog_file& program);
/// The line at the pointer is to start afresh.
void clear_line_flags(se_local_stack& frame);
void advance_to(se_local_stack& frame, int line);
void clear_loop_counters(se_local_stack& frame);
/// Back to the first line, with nothing left of the pass that has ended but the local variables.
void rewind(se_local_stack& frame);

/// Points the line at the registered instruction of its name, if it is an instruction line.
void bind_line(se_prog_line& line, const Registry& registry);

/// Tells every callback. False when one of them answers no.
bool send_event(se_app_event_enum event);

int get_file_index_by_name(std::string_view name);

/// The status of a task, but for its place in a program.
se_info task_info(se_run_state state, const se_task_statis& statis);

/// Hands the active LOAD to the motion core.
void update_motion_act_load();
/// Refreshes what se_copy_USER reads.
void publish_user_frames();

}  // namespace tesmar
