// Executes one line of a program. Running, stepping and the background tasks all go through here
// and differ only in what they do with the outcome. Needs the engine lock.
#pragma once

#include "controller/script/engine/instruction.h"

namespace tesmar {

struct LineOutcome {
  enum Kind {
    Stay,     ///< Execute the line again on the next pass.
    Advance,  ///< Go on at line `target`.
    Call,     ///< Call the program in slot `target`; only in the foreground.
    Pause,    ///< The line failed, which has been logged, or asks its own task to pause.
    Abort,    ///< End and close the program.
  };
  Kind kind = Stay;
  int target = 0;
};

/// A task at the line of its program pointer, which must not be the end of the program.
class LineExecutor {
 public:
  LineExecutor(int task, const se_prog_file& program, se_local_stack& frame);

  const se_prog_line& line() const { return call_.line; }

  LineOutcome execute();

  /// Calls a handler of the line, after the look-ahead if this is the first call. A failure has
  /// been logged with file and line.
  InsResult call_handler(se_ins_decl handler);

 private:
  LineOutcome execute_instruction();
  LineOutcome execute_assignment();
  LineOutcome execute_jump();
  LineOutcome execute_repeat();
  LineOutcome execute_for();
  LineOutcome execute_call();
  LineOutcome execute_pause_or_resume();
  LineOutcome execute_abort();

  std::optional<bool> condition(int token) const;
  std::optional<bool> optional_condition(int if_token) const;
  LineOutcome branch(std::optional<bool> taken) const;
  LineOutcome next() const { return branch(true); }
  /// Logs the failure as the task says it, with file and line, and pauses the task.
  LineOutcome fail(SeMsg message) const;
  /// The same where a background task says something else than the foreground.
  LineOutcome fail(SeMsg foreground_message, SeMsg background_message) const;
  LineOutcome syntax_error() const { return fail(SeMsg::LineSyntax); }

  const se_prog_file& program_;
  se_local_stack& frame_;
  InsCall call_;
};

}  // namespace tesmar
