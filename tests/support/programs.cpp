#include "tests/support/programs.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "controller/script/engine/expression.h"
#include "controller/script/engine/files.h"
#include "controller/script/engine/state.h"
#include "tests/support/motion_rig.h"

namespace tesmar::test {
namespace {

constexpr std::string_view kTestProgram = "TEST";

void require(bool done, SimCell& cell, const std::string& what) {
  if (!done) throw std::runtime_error(what + " was refused\n" + cell.log().dump());
}

std::vector<int> error_codes(LogWatcher& log) {
  std::vector<int> codes;
  for (const sys_log_info_t& record : log.records()) {
    if (record.level != LogLevel::Error) continue;
    const auto message = static_cast<SeMsg>(record.code);
    if (record.module != LogModule::Script) {
      codes.push_back(record.message_number());
    } else if (message != SeMsg::LineFailed && message != SeMsg::BackLineFailed) {
      codes.push_back(record.code);
    }
  }
  return codes;
}

}  // namespace

void add_program(SimCell& cell, std::string_view name, const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  se_close_prog();
  cell.files().write("prog/" + std::string(name) + ".prog", text);
  require(se_file_load_all(), cell, "loading the programs");
}

void open_program(SimCell& cell, std::string_view name, int task) {
  const int slot = se_file_get_index_by_name(name);
  if (task == kForegroundTask) {
    se_close_prog();
    require(switch_drives_on(cell), cell, "switching the drives on");
    require(se_open_prog(slot), cell, "opening " + std::string(name));
  } else {
    se_back_task_close(task - 1);
    require(se_back_task_open(task - 1, slot), cell, "opening " + std::string(name));
  }
}

void open_lines(SimCell& cell, const Lines& lines, int task) {
  add_program(cell, kTestProgram, lines);
  open_program(cell, kTestProgram, task);
  cell.log().clear();
}

void start_task(SimCell& cell, int task) {
  require(task == kForegroundTask ? se_resume() : se_back_task_run(task - 1), cell, "the start");
}

se_info task_status(int task) { return task == kForegroundTask ? se_get_info() : se_back_task_get_info(task - 1); }

std::ostream& operator<<(std::ostream& out, const ProgramEnd& end) {
  constexpr const char* kKinds[] = {"ran to its end", "stopped", "closed", "still running"};
  out << kKinds[static_cast<int>(end.kind)];
  if (end.line != 0) out << " on line " << end.line;
  for (const int code : end.errors) out << ", error " << code;
  return out;
}

ProgramEnd await_task(SimCell& cell, int task, double limit_seconds) {
  const std::int64_t cycles = task_status(task).statistics.cycles;
  const bool at_rest = cell.run_until([&] { return !is_active(task_status(task).state); }, limit_seconds);
  const se_info info = task_status(task);
  const std::vector<int> errors = error_codes(cell.log());
  if (!at_rest) return {ProgramEnd::Kind::StillRunning, info.pp_ins + 1, errors};
  if (info.state == se_run_state::Closed) return {ProgramEnd::Kind::Closed, 0, errors};
  if (info.statistics.cycles > cycles && info.pp_ins == 0) return {ProgramEnd::Kind::RanToEnd, 0, errors};
  return {ProgramEnd::Kind::Stopped, info.pp_ins + 1, errors};
}

ProgramEnd run_program(SimCell& cell, const Lines& lines, int task, double limit_seconds) {
  open_lines(cell, lines, task);
  start_task(cell, task);
  return await_task(cell, task, limit_seconds);
}

double global_value(std::string_view expression) {
  static se_local_stack no_locals;
  const auto lock = lock_engine();
  return se_calc_expr({g_SEMain.global_stack, no_locals}, expression).value_or(NAN);
}

}  // namespace tesmar::test
