// Running programs that do not move the robot: control flow, calls, run control, events, background tasks.
#include <gmock/gmock.h>

#include "controller/core/settings.h"
#include "controller/devices/io/io.h"
#include "controller/devices/plc/plc.h"
#include "controller/motion/interface/mot.h"
#include "controller/script/engine/data.h"
#include "controller/script/engine/files.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/programs.h"

namespace tesmar::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using Kind = ProgramEnd::Kind;

/// Appends a digit to I[1], so that the number tells which lines ran in which order.
std::string mark(std::string_view digit) { return "I[1] = I[1] * 10 + " + std::string(digit); }

class EveryTask : public testing::TestWithParam<int> {
 protected:
  ProgramEnd run(const Lines& lines) {
    se_data_reset_global_vars();
    return run_program(cell_, lines, GetParam());
  }
  bool in_foreground() const { return GetParam() == kForegroundTask; }

  SimCell cell_;
};

INSTANTIATE_TEST_SUITE_P(Tasks, EveryTask, testing::Values(kForegroundTask, 3));

TEST_P(EveryTask, ControlLinesLeadThroughTheProgram) {
  const std::pair<Lines, int> rows[] = {
      {{"", "// note", "*label", mark("1"), "RET", mark("2")}, 1},
      {{"FOR I[2] = 1 TO 4", "IF I[2] = 1", mark("7"), "ELSEIF I[2] = 2", "ELSEIF I[2] = 3", mark("8"), "ELSE",
        mark("9"), "END", "END"},
       789},
      {{"IF 0", mark("1"), "END", "IF 1", "END", mark("2")}, 2},
      {{"REPEAT 2", "REPEAT 2", mark("1"), "END", mark("2"), "END", "REPEAT 0", mark("3"), "END", "REPEAT 2", "END"},
       112112},
      {{"FOR LI[1]=3 downto 1", mark("LI[1]"), "END", mark("LI[1]")}, 3211},
      {{"FOR R[9] = 3 TO 1", mark("1"), "END", mark("5")}, 5},
      {{"FOR I[2] = 1 TO 6", "I[2] = I[2] + 1", mark("I[2]"), "END"}, 246},
      {{"FOR I[2] = 2147483646 TO 2147483647", mark("1"), "END"}, 11},
      {{"WHILE I[1] < 100", mark("4"), "END"}, 444},
      {{"*top", mark("1"), "JUMP *top IF I[1] < 10", "JUMP *out", mark("2"), "*out"}, 11},
      {{"PAUSE IF 0", "ABORT IF 0", "RESUME", mark("1")}, 1},
  };
  for (const auto& [lines, marks] : rows) {
    EXPECT_EQ(run(lines), ran_to_end()) << lines[0];
    EXPECT_EQ(global_value("I[1]"), marks) << lines[0];
  }
}

TEST_P(EveryTask, AssignmentsStoreByTheKindOfTheirTarget) {
  const struct {
    const char* target;
    const char* expression;
    double stored;
  } rows[] = {
      {"B[1000]", "0.5", 1},      {"I[1]", "-2.7", -2},      {"I[1]", "3000000000", INT32_MAX},
      {"D[1]", "1 / 4", 0.25},    {"P[2.15]", "1.5", 1.5},   {"P[2.16]", "1.5", 1},
      {"TOOL[64.6]", "1.5", 1.5}, {"USER[1.1]", "1.5", 1.5}, {"R[10]", "65535", -1},
      {"R[11.3]", "2", 1},        {"M[511]", "256", 0},      {"M[511]", "257", 1},
      {"LB[1]", "0.5", 1},        {"LI[128]", "2.9", 2},     {"LD[1]", "2.5", 2.5},
      {"LP[1.19]", "3", 3},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(run({std::string(row.target) + " = " + row.expression, std::string("D[9] = ") + row.target}),
              ran_to_end());
    EXPECT_EQ(global_value("D[9]"), row.stored) << row.target;
  }
  EXPECT_EQ(se_copy_USER(0)->pose.x, 1.5);
}

TEST_P(EveryTask, AFaultyLinePausesTheTaskAndIsNamed) {
  const int syntax = in_foreground() ? 16 : 117;
  const std::pair<Lines, std::vector<int>> rows[] = {
      {{"IF", "END"}, {syntax}},
      {{"WHILE 1 / 0", "END"}, {191, syntax}},
      {{"REPEAT many", "END"}, {syntax}},
      {{"FOR D[1] = 1 TO 2", "END"}, {syntax}},
      {{"FOR I[1] = 1 TO", "END"}, {syntax}},
      {{"FOR I[1] = 1 UPTO 2", "END"}, {in_foreground() ? 95 : 121}},
      {{"JUMP *a WHEN 1", "*a"}, {syntax}},
      {{"JUMP *a IF", "*a"}, {syntax}},
      {{"CALL JOB:TEST IF"}, {in_foreground() ? 16 : 180}},
      {{"ABORT IF"}, {syntax}},
      {{"PAUSE BACK1 IF"}, {syntax}},
      {{"ABORT IF ("}, {syntax}},
      {{"NOSUCH"}, {in_foreground() ? 16 : 122}},
      {{"CALL JOB:NOSUCH"}, {in_foreground() ? 7 : 180}},
      {{"CALL JOB"}, {in_foreground() ? 81 : 180}},
      {{"MOVACC ACC=x"}, {in_foreground() ? 82 : 122}},
      {{"S[1] = 5"}, {82}},
      {{"DO[1] = 1"}, {82}},
      {{"I[1001] = 5"}, {82}},
      {{"I[1] = 1 +"}, {82}},
      {{"I[1] ="}, {}},
  };
  for (auto [lines, errors] : rows) {
    lines.insert(lines.begin(), "// first");
    EXPECT_EQ(run(lines), failed_at(2, errors)) << lines[1];
    EXPECT_THAT(cell_.log().errors(), HasSubstr("TEST line 2")) << lines[1];
    if (in_foreground()) {
      EXPECT_TRUE(cell_.log().has(108'075)) << lines[1];
    } else {
      // The last word on the line is the task's own, and then the task pauses.
      const std::vector<sys_log_info_t>& records = cell_.log().records();
      ASSERT_GE(records.size(), 2U) << lines[1];
      EXPECT_THAT(std::string(records.end()[-2].text.view()),
                  MatchesRegex("Background task ?3 +prog file TEST line 2.*"))
          << lines[1];
      EXPECT_EQ(records.back().message_number(), 108'124) << lines[1];
    }
  }
}

TEST_P(EveryTask, PauseGoesOnAfterItsLineAndAbortCloses) {
  EXPECT_EQ(run({mark("1"), "PAUSE", mark("2"), "ABORT IF I[1] = 12", mark("3")}), paused_at(2));
  start_task(cell_, GetParam());
  await_task(cell_, GetParam());
  cell_.run_for(0.01);
  EXPECT_EQ(task_status(GetParam()).state, se_run_state::Closed);
  EXPECT_EQ(global_value("I[1]"), 12);
  EXPECT_TRUE(cell_.log().has(in_foreground() ? 108'187 : 108'188));
}

int g_first_calls = 0;

/// Takes three passes, and fails on the second while B[1] is off.
InsResult SLOW_Handler(InsCall& call) {
  static int passes = 0;
  g_first_calls += call.first_call();
  passes = call.first_call() ? 1 : passes + 1;
  if (passes == 2 && !call.globals.B[0]) call.arg(1).reject();
  call.arg(1).after("TASK=").variable(Accept::Integer).store(call.task);
  return passes == 3 ? InsResult::Done : InsResult::Again;
}

TEST_P(EveryTask, AHandlerIsCalledUntilDoneAndStartsAfreshAfterAFailure) {
  g_first_calls = 0;
  const auto add = [&](std::string_view name) {
    return in_foreground() ? se_reg_ins(name, SLOW_Handler) : se_back_task_reg_ins(GetParam() - 1, name, SLOW_Handler);
  };
  EXPECT_TRUE(add("SLOW"));
  EXPECT_FALSE(add("SLOW"));
  EXPECT_TRUE(add(std::string(39, 'N')));
  EXPECT_FALSE(add(std::string(40, 'N')));

  EXPECT_EQ(run({"SLOW TASK=I[2]"}), failed_at(1, {82}));
  EXPECT_FALSE(add("LATE"));
  se_data_set_B(0, true);
  cell_.log().clear();
  start_task(cell_, GetParam());
  EXPECT_EQ(await_task(cell_, GetParam()), ran_to_end());
  EXPECT_EQ(g_first_calls, 2);
  EXPECT_EQ(global_value("I[2]"), GetParam());
}

TEST_P(EveryTask, APassAllocatesNothingAndWritesNoFile) {
  open_lines(cell_, {"WHILE 1", "FOR LI[1] = 1 TO 3", "I[1] = I[1] + 1", "P[1.1] = I[1] / 3", "END", "END"},
             GetParam());
  start_task(cell_, GetParam());
  cell_.run_for(0.1);
  cell_.files().remove("prog/GI.data");
  const double before = global_value("I[1]");

  const AllocationCounter allocations;
  for (int pass = 0; pass < 1000; ++pass) {
    se_loop();
    se_back_task_loop();
    sys_sleep_us(100);
  }
  EXPECT_EQ(allocations.count(), 0U);
  EXPECT_GT(global_value("I[1]"), before + 200);
  EXPECT_FALSE(cell_.files().exists("prog/GI.data"));
  se_save_loop();
  EXPECT_TRUE(cell_.files().exists("prog/GI.data"));
}

class Running : public testing::Test {
 protected:
  Running() { se_data_reset_global_vars(); }

  /// One step; answers the program and the line (from 1) that the pointer is then on.
  std::string step(bool (*direction)()) {
    EXPECT_TRUE(direction()) << cell_.log().errors();
    await_task(cell_);
    const se_info info = se_get_info();
    return std::string(info.file_name.view()) + ":" + std::to_string(info.pp_ins + 1);
  }

  SimCell cell_;
};

TEST_F(Running, ACalledProgramHasItsOwnLocalsAndReturns) {
  add_program(cell_, "Sub",
              {mark("LI[1] + LP[1.1]"), "LI[1] = 5", "LP[1.1] = 5", "RET", mark("9"),
               "$LP[1]=[[2,0,0,0,0,0],[0,0,0,0,0,0],[0,0,0],0,0,0,0]"});
  EXPECT_EQ(run_program(cell_, {"LI[1] = 7", "REPEAT 2", "CALL JOB:SUB", "END", "CALL JOB:Sub IF 0", mark("LI[1]")}),
            ran_to_end());
  EXPECT_EQ(global_value("I[1]"), 227);

  EXPECT_EQ(run_program(cell_, {"CALL JOB:TEST"}), failed_at(1, {8}));
  EXPECT_EQ(se_get_run_stacks().depth, 8);
  EXPECT_TRUE(se_pptomain());
  EXPECT_EQ(se_get_run_stacks().depth, 1);
}

TEST_F(Running, EditsKeepEveryFrameOnItsLineAndInItsLoop) {
  add_program(cell_, "SUB", {"PAUSE IF I[1] = 1"});
  EXPECT_EQ(run_program(cell_, {"// goes", "REPEAT 3", "CALL JOB:SUB", mark("1"), "END"}), paused_at(1));
  EXPECT_EQ(se_get_main_file_name(), "TEST");
  const int main = se_file_get_index_by_name("TEST");
  se_file_insert_ins(main, 0, "// comes");
  se_file_insert_ins(main, 0, "// comes too");
  se_file_del_ins(main, 2);
  EXPECT_EQ(se_get_run_stacks().frames[0].pp_ins, 3);

  se_file_del_ins(main, 3);
  se_file_clear_ins(se_file_get_index_by_name("SUB"));
  start_task(cell_);
  EXPECT_EQ(await_task(cell_), ran_to_end());
  EXPECT_EQ(global_value("I[1]"), 111);
}

TEST_F(Running, CycleModeRepeatsUntilPausedAndLocksOutChanges) {
  EXPECT_FALSE(se_set_run_mode(2));
  EXPECT_TRUE(se_set_run_mode(SE_RUN_CYCLE));
  EXPECT_EQ(run_program(cell_, {"I[1] = I[1] + 1"}, kForegroundTask, 2).kind, Kind::StillRunning);
  EXPECT_TRUE(io_read_sys_do(kSysDoProgramRunning) && plc_get_sm(295) && plc_get_sm(296));
  EXPECT_TRUE(se_resume());
  EXPECT_FALSE(se_start(false, false) || se_pptomain() || se_set_pointer(0) || se_step_fwd() || se_file_clear_ins(0));
  EXPECT_EQ(cell_.log().count(108'071), 5);
  EXPECT_FALSE(se_data_set_I(1, 5) || se_data_set_LI(0, 5) || se_data_reset_robot_vars());
  EXPECT_TRUE(se_data_set_multi_I(998, std::array{5, 6}));
  EXPECT_FALSE(se_data_set_multi_I(999, std::array{5, 6}));

  se_pause();
  cell_.run_for(2);
  const se_statistics statistics = se_get_info().statistics;
  EXPECT_NEAR(statistics.cycles, global_value("I[1]"), 1);
  EXPECT_NEAR(statistics.run_ms, 2000, 100);
  EXPECT_EQ(statistics.pauses, 1);
  EXPECT_TRUE(!io_read_sys_do(kSysDoProgramRunning) && io_read_sys_do(kSysDoProgramOpen) && !plc_get_sm(296));

  ASSERT_TRUE(se_start(true, true));
  cell_.run_for(0.5);
  EXPECT_EQ(se_get_info().state, se_run_state::Closed);
  cell_.restart();
  EXPECT_EQ(se_get_run_mode(), SE_RUN_CYCLE);
}

TEST_F(Running, AStartNeedsDrivesAndWellFormedPrograms) {
  add_program(cell_, "A", {"RET"});
  ASSERT_TRUE(se_open_prog(se_file_get_index_by_name("A")));
  EXPECT_FALSE(se_resume() || se_step_fwd() || se_step_bwd());
  EXPECT_TRUE(cell_.log().has(108'128) && cell_.log().has(108'126) && cell_.log().has(108'127));
  EXPECT_TRUE(se_set_pointer(1));
  EXPECT_FALSE(se_set_pointer(2));

  add_program(cell_, "BROKEN", {"", "JUMP *nowhere"});
  open_program(cell_, "A");
  EXPECT_FALSE(se_resume());
  EXPECT_TRUE(cell_.log().has(108'029));
  EXPECT_EQ(se_get_info().check_file, se_file_get_index_by_name("BROKEN"));
  EXPECT_EQ(se_get_info().check_ins, 1);
  EXPECT_FALSE(se_back_task_open(0, se_file_get_index_by_name("BROKEN")));
}

TEST(ProgramEnableInput, MustBeOnToStartAndToGoOn) {
  SimCell cell({.prepare = [](const TempCell& files) {
    files.replace("config/motion.yml", "enable_prog_run_di: 0", "enable_prog_run_di: 20");
  }});
  open_lines(cell, {"WHILE 1", "END"});
  EXPECT_FALSE(se_resume());
  io_write_ext_di(19, true);
  start_task(cell);
  cell.run_for(0.5);
  io_write_ext_di(19, false);
  EXPECT_EQ(await_task(cell), failed_at(1, {162, 163}));
}

TEST_F(Running, LosingTheDrivesPauses) {
  run_program(cell_, {"WHILE 1", "END"}, kForegroundTask, 0.5);
  mot_disable();
  EXPECT_EQ(await_task(cell_), failed_at(1, {14}));
}

TEST_F(Running, StepsFollowBranchesAndCallsForwardAndTheTextBackward) {
  add_program(cell_, "SUB", {"MOVDONE"});
  open_lines(cell_, {"IF 0", mark("1"), "END", "CALL JOB:SUB", mark("2")});
  for (const char* place : {"TEST:3", "TEST:4", "SUB:1", "SUB:2", "TEST:4", "TEST:5", "TEST:6", "TEST:1", "TEST:3",
                            "TEST:4", "SUB:1", "SUB:2"}) {
    EXPECT_EQ(step(se_step_fwd), place);
  }
  for (const char* place : {"SUB:1", "TEST:4", "TEST:3", "TEST:2", "TEST:1", "TEST:1"})
    EXPECT_EQ(step(se_step_bwd), place);
  EXPECT_EQ(global_value("I[1]"), 2);
  EXPECT_EQ(cell_.log().count(108'045), 1);
  EXPECT_FALSE(cell_.log().has(108'039) || cell_.log().has(108'075));
}

std::vector<std::pair<se_app_event_enum, se_run_state>> g_events;
bool g_may_start = false;
bool g_may_go_on = false;

TEST_F(Running, ApplicationsAreToldAndAsked) {
  using enum se_run_state;
  using std::pair;
  g_events.clear();
  g_may_start = false;
  g_may_go_on = true;
  ASSERT_TRUE(se_reg_app_cb([](se_app_event_enum event, const se_app_event_data& data) {
    if (event == SE_APP_EVENT_START_CHECK) return g_may_start;
    if (event == SE_APP_EVENT_LOOP_CHECK) return g_may_go_on;
    if (event != SE_APP_EVENT_CLR_MOTION) g_events.emplace_back(event, data.state);
    return false;
  }));

  run_program(cell_, {"WHILE 1", "END"}, kForegroundTask, 1);
  EXPECT_EQ(se_get_info().state, Resuming);
  g_may_start = true;
  cell_.run_for(0.2);
  g_may_go_on = false;
  EXPECT_EQ(await_task(cell_), failed_at(1, {15}));
  se_pptomain();
  se_step_bwd();
  se_step_abord();
  se_set_pointer(1);
  se_close_prog();
  EXPECT_THAT(g_events,
              ElementsAre(pair(SE_APP_EVENT_OPEN_PROG, Stopped), pair(SE_APP_EVENT_START, Running),
                          pair(SE_APP_EVENT_PRE_PAUSE, Running), pair(SE_APP_EVENT_PAUSE, Stopped),
                          pair(SE_APP_EVENT_PP_TO_MAIN, Stopped), pair(SE_APP_EVENT_STEP_BACKWARD, StepBackward),
                          pair(SE_APP_EVENT_STEP_ABORT, StepBackward), pair(SE_APP_EVENT_PRE_PAUSE, StepBackward),
                          pair(SE_APP_EVENT_PAUSE, Stopped), pair(SE_APP_EVENT_SET_POINTER, Stopped),
                          pair(SE_APP_EVENT_CLOSE_PROG, Closed)));
}

TEST_F(Running, TasksPauseAndResumeEachOther) {
  add_program(cell_, "COUNT", {"WHILE 1", "I[2] = I[2] + 1", "END"});
  add_program(cell_, "BOSS", {"RESUME MAIN", "WHILE I[2] < 100", "END", "PAUSE ALL"});
  open_lines(cell_, {"RESUME BACK2", "WHILE 1", "END"});
  open_program(cell_, "COUNT", 2);
  open_program(cell_, "BOSS", 4);
  EXPECT_TRUE(se_file_clear_ins(se_file_get_index_by_name("COUNT"))) << "the task keeps its copy";
  EXPECT_FALSE(se_back_task_run(0) || se_back_task_open(1, 0) || se_back_task_run(4));
  cell_.log().clear();

  start_task(cell_, 4);
  EXPECT_EQ(await_task(cell_, 4), paused_at(4));
  EXPECT_EQ(task_status(2).state, se_run_state::Stopped);
  EXPECT_EQ(task_status().state, se_run_state::Stopped);
  EXPECT_NEAR(global_value("I[2]"), 101, 2);
}

TEST_F(Running, LocalsOfTheCurrentFrameAreReachableFromOutside) {
  EXPECT_FALSE(se_data_get_all_LI() || se_data_set_LI(0, 1) || se_data_get_LP(0));
  run_program(cell_, {"LD[128] = 2.5", "PAUSE", "D[1] = LB[1] + LI[2] + LP[3.1]"});
  std::array<double, 2> reals{};
  EXPECT_TRUE(se_data_get_multi_LD(reals, 126));
  EXPECT_THAT(reals, ElementsAre(0, 2.5));
  EXPECT_FALSE(se_data_get_multi_LD(reals, 127));
  EXPECT_TRUE(se_data_set_LB(0, true) && se_data_set_LI(1, 20) && se_data_set_LP(2, {{300}}) &&
              se_data_set_LS(0, "text"));
  EXPECT_EQ(se_data_get_LS(0), "text");

  for (int start = 0; start < 2; ++start) {  // Setting a point makes the PAUSE line start afresh.
    start_task(cell_);
    await_task(cell_);
  }
  EXPECT_EQ(global_value("D[1]"), 321);
}

TEST_F(Running, ConfiguredBackgroundProgramsStartWithTheController) {
  add_program(cell_, "AUTO", {"I[1] = I[1] + 1"});
  main_set_se_back_task_file(0, "AUTO", 0);
  main_set_se_back_task_file(3, "auto", 1);
  cell_.restart();
  cell_.run_for(0.1);
  EXPECT_EQ(task_status(1).state, se_run_state::Stopped);
  EXPECT_EQ(task_status(4).statistics.cycles, 1);
  EXPECT_EQ(global_value("I[1]"), 1);
}

}  // namespace
}  // namespace tesmar::test
