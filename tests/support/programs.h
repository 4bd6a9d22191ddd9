/// Robot programs in a SimCell, in the foreground or in a background task.
///
///   EXPECT_EQ(run_program(cell, {"I[1] = 2 * 3"}, task), ran_to_end());
///   EXPECT_EQ(run_program(cell, {"", "MOVL P[0] V=1 Z=0"}), failed_at(2, {64}));
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controller/script/engine/engine.h"
#include "controller/script/engine/instruction.h"
#include "tests/support/sim_cell.h"

namespace tesmar::test {

using Lines = std::vector<std::string>;

/// Closes the foreground's program, writes the lines to a program file and loads the programs again.
void add_program(SimCell& cell, std::string_view name, const Lines& lines);

/// Opens a loaded program in a task (0 is the foreground, 1 to 4 the background tasks) in place of the one it has.
/// For the foreground the drives are switched on as well. Throws, with the log, when that is refused.
void open_program(SimCell& cell, std::string_view name, int task = kForegroundTask);

/// Adds the lines as the program TEST and opens it, with the log cleared.
void open_lines(SimCell& cell, const Lines& lines, int task = kForegroundTask);

/// Starts a task's program, or lets it go on. Throws, with the log, when that is refused.
void start_task(SimCell& cell, int task = kForegroundTask);

se_info task_status(int task = kForegroundTask);

/// How a task has come to rest.
struct ProgramEnd {
  enum class Kind { RanToEnd, Stopped, Closed, StillRunning };

  Kind kind = Kind::RanToEnd;
  int line = 0;  ///< From 1: where a task that has stopped or is still running stands.
  /// The codes of the interpreter's errors since the log was cleared, but for the "execute error" that follows every
  /// failed instruction. Errors of other modules have their full number.
  std::vector<int> errors;

  bool operator==(const ProgramEnd&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ProgramEnd& end);

inline ProgramEnd ran_to_end() { return {}; }
inline ProgramEnd failed_at(int line, std::vector<int> errors = {}) {
  return {ProgramEnd::Kind::Stopped, line, std::move(errors)};
}
inline ProgramEnd paused_at(int line) { return failed_at(line); }

/// Runs the cell until the task is no longer active, or the time is up.
ProgramEnd await_task(SimCell& cell, int task = kForegroundTask, double limit_seconds = 120);

/// open_lines, start_task and await_task.
ProgramEnd run_program(SimCell& cell, const Lines& lines, int task = kForegroundTask, double limit_seconds = 120);

/// The value of a numeric expression over the global variables, I/O and registers: `global_value("P[1.3]")`.
/// NaN when it is invalid.
double global_value(std::string_view expression);

}  // namespace tesmar::test
