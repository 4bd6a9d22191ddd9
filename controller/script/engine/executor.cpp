#include "controller/script/engine/executor.h"

#include <algorithm>
#include <bitset>

#include "controller/script/engine/builtins.h"
#include "controller/script/engine/control.h"
#include "controller/script/engine/expression.h"
#include "controller/script/engine/state.h"

namespace tesmar {
namespace {

constexpr std::string_view kCallPrefix = "JOB:";

constexpr Accept kLoopVariables = Accept::Boolean | Accept::Integer | Accept::Register;
constexpr Accept kAssignable =
    kLoopVariables | Accept::Real | Accept::PointElement | Accept::FrameElement | Accept::RegisterBit | Accept::Relay;

/// One bit per task index.
using TaskSet = std::bitset<kTaskCount>;

constexpr std::pair<std::string_view, TaskSet> kTaskNames[] = {
    {"MAIN", 0b00001},  {"MAIN1", 0b00001}, {"MAIN2", 0b00001}, {"MAIN3", 0b00001}, {"MAIN4", 0b00001},
    {"BACK1", 0b00010}, {"BACK2", 0b00100}, {"BACK3", 0b01000}, {"BACK4", 0b10000}, {"ALL", 0b11111},
};

/// The messages of a line's failures and the same words as a background task says them, with its number first.
constexpr std::pair<SeMsg, SeMsg> kBackgroundForms[] = {
    {SeMsg::LineSyntax, SeMsg::BackLineSyntax},           {SeMsg::LineFailed, SeMsg::BackLineFailed},
    {SeMsg::ForDirection, SeMsg::BackForDirection},       {SeMsg::CallSyntax, SeMsg::BackCallSyntax},
    {SeMsg::CallUnknownFile, SeMsg::BackCallUnknownFile}, {SeMsg::CallStackOverflow, SeMsg::BackCallStackOverflow},
};

/// Any other failure is, in a background task, an execute error of its line.
SeMsg background_form(SeMsg message) {
  const auto* row = std::ranges::find(kBackgroundForms, message, [](const auto& form) { return form.first; });
  return row != std::end(kBackgroundForms) ? row->second : SeMsg::BackLineFailed;
}

void pause_tasks(TaskSet tasks) {
  if (tasks[kForegroundTask]) int_se_pause();
  for (int id = 0; id < kBackTaskCount; ++id) {
    if (tasks[id + 1]) int_se_back_task_pause(id);
  }
}

void resume_tasks(TaskSet tasks) {
  if (tasks[kForegroundTask]) int_se_resume();
  for (int id = 0; id < kBackTaskCount; ++id) {
    if (tasks[id + 1]) int_se_back_task_run(id);
  }
}

}  // namespace

LineExecutor::LineExecutor(int task, const se_prog_file& program, se_local_stack& frame)
    : program_(program),
      frame_(frame),
      call_{{g_SEMain.global_stack, frame},
            program.lines[frame.pp_ins],
            task,
            task == kForegroundTask ? g_SEMain.exec_seq : 0} {}

LineOutcome LineExecutor::execute() {
  switch (line().kind) {
    case se_line_kind::Instruction: return execute_instruction();
    case se_line_kind::Assignment: return execute_assignment();
    case se_line_kind::If:
    case se_line_kind::ElseIf:
    case se_line_kind::While: return branch(condition(1));
    case se_line_kind::Jump: return execute_jump();
    case se_line_kind::Repeat: return execute_repeat();
    case se_line_kind::For: return execute_for();
    case se_line_kind::Call: return execute_call();
    case se_line_kind::Pause:
    case se_line_kind::Resume: return execute_pause_or_resume();
    case se_line_kind::Abort: return execute_abort();
    default: return next();
  }
}

InsResult LineExecutor::call_handler(se_ins_decl handler) {
  InsResult result = InsResult::Failed;
  try {
    if (line().instruction->target_handler && call_.first_call()) update_pre_cent_point(program_, call_);
    result = handler(call_);
  } catch (const LineFailure&) {
  }
  // A failed line starts afresh, unless that would queue its move a second time.
  frame_.ins_started = result != InsResult::Failed || call_.move_is_queued();
  if (result == InsResult::Failed) fail(SeMsg::LineFailed);
  return result;
}

LineOutcome LineExecutor::execute_instruction() {
  if (!line().instruction) return fail(SeMsg::LineSyntax, SeMsg::BackUnsupported);
  switch (call_handler(line().instruction->exec_handler)) {
    case InsResult::Done: return next();
    case InsResult::Failed: return {LineOutcome::Pause};
    default: return {LineOutcome::Stay};
  }
}

LineOutcome LineExecutor::execute_assignment() {
  if (!call_.has_arg(1)) return fail(SeMsg::LineFailed);
  const std::optional<double> value = se_calc_expr(call_, line().token(1));
  const std::optional<Variable> target = Variable::find(call_, line().token(0), kAssignable);
  if (!value || !target) {
    kSeMessages.error(SeMsg::ArgumentSyntax, 1);
    return fail(SeMsg::LineFailed);
  }
  // Unlike the instructions, an assignment takes 0.5 for true.
  try {
    target->store(target->kind() == Accept::Boolean ? *value != 0 : *value);
  } catch (const LineFailure&) {
    return fail(SeMsg::LineFailed);
  }
  return next();
}

LineOutcome LineExecutor::execute_jump() { return branch(optional_condition(2)); }

LineOutcome LineExecutor::execute_repeat() {
  const std::optional<std::int32_t> count = se_query_ins_int(call_, line().token(1));
  if (!count) return syntax_error();
  std::int32_t& passes = frame_.repeat_count[frame_.pp_ins];
  const bool again = passes < *count;
  passes = again ? passes + 1 : 0;
  return branch(again);
}

LineOutcome LineExecutor::execute_for() {
  const std::optional<std::int32_t> current = se_query_ins_int(call_, line().token(1));
  const std::optional<std::int32_t> first = se_query_ins_int(call_, line().token(2));
  const std::optional<std::int32_t> last = se_query_ins_int(call_, line().token(4));
  if (!current || !first || !last) return syntax_error();
  const bool upward = equal_ignoring_case(line().token(3), "TO");
  if (!upward && !equal_ignoring_case(line().token(3), "DOWNTO")) return fail(SeMsg::ForDirection);

  // In 64 bits, so that a loop up to the largest integer ends.
  bool& started = frame_.for_started[frame_.pp_ins];
  const std::int64_t value = started ? std::int64_t{*current} + (upward ? 1 : -1) : *first;
  const bool again = upward ? value <= *last : value >= *last;
  if (again) {
    const std::optional<Variable> variable = Variable::find(call_, line().token(1), kLoopVariables);
    if (!variable) return syntax_error();
    variable->store_unsaved(static_cast<double>(value));
  }
  started = again;
  return branch(again);
}

LineOutcome LineExecutor::execute_call() {
  if (!call_.in_foreground()) return fail(SeMsg::CallSyntax, SeMsg::BackCallUnsupported);
  const std::optional<bool> wanted = optional_condition(2);
  if (!wanted) return syntax_error();
  const bool returned = frame_.ins_started;
  if (returned || !*wanted) return next();

  if (line().token(1).size() < kCallPrefix.size()) return fail(SeMsg::CallSyntax);
  const int file_index = get_file_index_by_name(line().token(1).substr(kCallPrefix.size()));
  if (!g_SEMain.slot(file_index)) return fail(SeMsg::CallUnknownFile);
  if (g_SEMain.pp_stack + 1 == kMaxCallDepth) return fail(SeMsg::CallStackOverflow);
  return {LineOutcome::Call, file_index};
}

/// The line acts once and stays, so that a task that has paused itself stands on its PAUSE.
LineOutcome LineExecutor::execute_pause_or_resume() {
  if (frame_.ins_started) return next();
  std::optional<bool> wanted = true;
  TaskSet tasks;
  for (int i = 1; i < line().token_num; ++i) {
    if (line().token(i) == "IF") {
      wanted = condition(++i);
      if (!wanted) return syntax_error();
    } else if (const auto* named =
                   std::ranges::find(kTaskNames, line().token(i), [](const auto& row) { return row.first; });
               named != std::end(kTaskNames)) {
      tasks = named->second;
    }
  }
  if (!*wanted) return next();

  frame_.ins_started = true;
  if (line().kind == se_line_kind::Resume) {
    if (call_.in_foreground()) tasks.reset(kForegroundTask);
    resume_tasks(tasks);
  } else if (tasks.any()) {
    pause_tasks(tasks);
  } else {
    return {LineOutcome::Pause};
  }
  return {LineOutcome::Stay};
}

LineOutcome LineExecutor::execute_abort() {
  const std::optional<bool> wanted = optional_condition(1);
  if (!wanted) return syntax_error();
  return *wanted ? LineOutcome{LineOutcome::Abort} : next();
}

std::optional<bool> LineExecutor::condition(int token) const {
  return se_query_ins_logic_result(call_, line().token(token));
}

/// The "IF condition" that a line may end in. A line that stops short of it is unconditional, but
/// an IF with nothing after it is a condition that cannot be read, not one that holds.
std::optional<bool> LineExecutor::optional_condition(int if_token) const {
  const bool has_if = line().token(if_token) == "IF";
  if (!call_.has_arg(if_token + 1)) return has_if ? std::nullopt : std::optional(true);
  return has_if ? condition(if_token + 1) : std::nullopt;
}

LineOutcome LineExecutor::branch(std::optional<bool> taken) const {
  if (!taken) return syntax_error();
  return {LineOutcome::Advance, *taken ? line().true_line : line().next_line};
}

LineOutcome LineExecutor::fail(SeMsg message) const { return fail(message, background_form(message)); }

LineOutcome LineExecutor::fail(SeMsg foreground_message, SeMsg background_message) const {
  if (call_.in_foreground()) {
    kSeMessages.error(foreground_message, program_.name.c_str(), frame_.pp_ins + 1);
  } else {
    kSeMessages.error(background_message, call_.task, program_.name.c_str(), frame_.pp_ins + 1);
  }
  return {LineOutcome::Pause};
}

}  // namespace tesmar
