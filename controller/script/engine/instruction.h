// The contract between the interpreter and the handlers of its instructions, built in or added by
// a package.
//
// A handler is called on the engine thread with the engine lock held, once per pass until it is
// done. It never blocks and never calls a function that takes that lock (engine.h, files.h, data.h).
// It states what it needs and writes no error paths; whatever cannot be had is logged and fails the
// line on the spot:
//
//   InsResult STRLEN_Handler(InsCall& call) {
//     call.require_arguments(2);
//     const std::string_view text = call.arg(2).string();
//     call.arg(1).variable(Accept::Boolean | Accept::Integer).store(text.size());
//     return InsResult::Done;
//   }
//
// Failing unwinds the handler with an exception that the engine catches, so hold locks and other
// resources through RAII. A failed line pauses its task and starts afresh when the task goes on,
// unless it has queued a move.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "controller/script/engine/messages.h"
#include "controller/script/engine/operands.h"
#include "controller/script/engine/program.h"

namespace tesmar {

/// Task indexes: 0 is the foreground, 1 to 4 are the background tasks. The `se_back_task_`
/// functions count those four from 0 instead (`back_task_id`).
inline constexpr int kForegroundTask = 0;
inline constexpr int kBackTaskCount = 4;
inline constexpr int kTaskCount = 1 + kBackTaskCount;

enum class InsResult {
  Failed = -1,
  Again = 0,  ///< Not finished: call again on the next pass.
  Done = 1,
  DoneIfStepping = 2,  ///< As Again while the program runs, but enough to end a step.
};

/// Unwinds a handler whose line has failed. Whatever there is to say has been logged.
struct LineFailure {};

/// Fails the line without a message of the handler's own.
[[noreturn]] inline void fail_line() { throw LineFailure{}; }

/// Logs an error and fails the line.
[[noreturn]] void fail_line(SeMsg message, const auto&... arguments) {
  kSeMessages.error(message, arguments...);
  fail_line();
}

/// One argument of a line. What it cannot deliver fails the line with "Argument %d syntex error".
class Argument {
 public:
  Argument(const Scope& scope, std::string_view text, int position) : scope_(scope), text_(text), position_(position) {}

  std::string_view text() const { return text_; }  ///< Empty when the line has no such argument.
  int position() const { return position_; }
  bool starts_with(std::string_view prefix) const { return text_.starts_with(prefix); }
  se_data_type_enum type() const { return se_query_ins_data_type(text_); }

  /// What follows the keyword that the argument must begin with: `call.arg(1).after("ID=").integer()`.
  Argument after(std::string_view keyword) const;

  std::int32_t integer() const;
  std::int32_t integer(std::int32_t lowest, std::int32_t highest) const;
  std::int32_t ordinal() const { return integer(1, INT32_MAX); }  ///< A place that counts from 1.
  double real() const;
  double finite_real() const;  ///< NaN and infinity count as unreadable.
  rpc_se_point point() const;
  std::string_view string() const;  ///< Valid until that variable is written.
  bool condition() const;           ///< The text as an expression.

  /// Any named operand that is in range.
  Operand operand() const;
  /// The index as written (TOOL[0] gives 0) of an operand that is of this kind and in range.
  int index_of(se_data_type_enum type) const;

  /// A destination. An operand of a kind that is not accepted in any form logs `wrong_kind`; the
  /// instructions that tell the two cases apart pass SeMsg::TypeMismatch.
  Variable variable(Accept accepted, SeMsg wrong_kind = SeMsg::ArgumentSyntax) const;

  /// Fails the line with a message that takes the argument's position.
  [[noreturn]] void reject(SeMsg message = SeMsg::ArgumentSyntax) const { fail_line(message, position_); }

 private:
  Scope scope_;
  std::string_view text_;
  int position_;
};

/// One call of a handler. It is a Scope, so the readers of operands.h take it as it is.
struct InsCall : Scope {
  /// True on the first call for this execution of the line: the time to start timers and the like.
  bool first_call() const { return !frame.ins_started; }
  /// Whether this execution of the line has recorded a move (se_move_push_move_id).
  bool move_is_queued() const { return frame.moves.line_of(exec_seq).has_value(); }
  bool in_foreground() const { return task == kForegroundTask; }

  /// Arguments count from 1 and do not include the name of the instruction.
  int argument_count() const { return line.token_num - 1; }
  bool has_arg(int position) const { return position <= argument_count(); }
  Argument arg(int position) const { return {*this, line.token(position), position}; }

  /// Fails the line, without a message, when it has fewer.
  void require_arguments(int count) const {
    if (!has_arg(count)) fail_line();
  }

  const se_prog_line& line;
  int task;  ///< Index of the executing task, by which a handler finds its per-task state.
  /// Tag for the moves that this execution of the line queues; 0 in a background task.
  std::int64_t exec_seq;
};

struct se_move_target;

using se_ins_decl = InsResult (*)(InsCall& call);
/// Tells the look-ahead where a motion line leads. False when the line has no usable target.
using se_target_decl = bool (*)(InsCall& call, se_move_target& target);

struct se_ins_entry {
  se_name name;
  se_ins_decl exec_handler = nullptr;
  se_ins_decl back_handler = nullptr;  ///< Called instead when stepping backward.
  se_target_decl target_handler = nullptr;
};

/// Adds an instruction to the foreground. Refused while a program is open, for a name that is taken
/// or not 1 to 39 characters long, and beyond 1000 instructions. Lines are bound when they are
/// parsed, so register before the programs are loaded. Takes the engine lock.
bool se_reg_ins(std::string_view name, se_ins_decl exec_handler, se_ins_decl back_handler = nullptr,
                se_target_decl target_handler = nullptr);

/// The same for background task 0 to 3, which must be closed.
bool se_back_task_reg_ins(int back_task_id, std::string_view name, se_ins_decl exec_handler);

/// Whether the robot has finished every queued move. One that was stopped on the way has not.
bool motion_is_done();

/// Whether the foreground is executing a single step. For handlers: takes no lock.
bool se_query_ins_in_step();

}  // namespace tesmar
