// Remote operation, driven through its inputs.
#include <gtest/gtest.h>

#include "controller/devices/io/io.h"
#include "controller/devices/plc/plc.h"
#include "controller/fieldbus/remote/remote_app.h"
#include "controller/script/engine/data.h"
#include "tests/controller/fieldbus/helpers.h"
#include "tests/support/motion_rig.h"
#include "tests/support/programs.h"

namespace tesmar::test {
namespace {

using enum rpc_remote_mode_enum;

/// A job's input and its output have the same number.
enum Signal { kEnable = 21, kClear, kStart, kClose, kToMain, kPause, kJob1 = 31, kJob2, kJob3 };
enum Lamp { kError = 21, kEnabled, kLoaded, kRunning };
constexpr int kGate = 41;

/// Each program appends its digit to I[1], and then ends once the gate input is on.
struct Stations : MotionRig {
  explicit Stations(rpc_remote_mode_enum mode) : MotionRig({.mode = mot_op_mode::Remote, .enabled = false}) {
    for (const std::string digit : {"1", "2", "3", "9"}) {
      add_program(*this, "JOB" + digit, {"I[1] = I[1] * 10 + " + digit, "WHILE DI[41] = 0", "END"});
    }
    se_set_run_mode(SE_RUN_CYCLE);  // A job runs once all the same.
    app_remote_set_cfg(
        {.enable = rpc_remote_enable_enum::InRemote,
         .mode = mode,
         .di = {kEnable, kClear, kStart, kClose, kToMain, kPause},
         .dout = {kError, kEnabled, kLoaded, kRunning},
         .presstime = 0.2,
         .speed = 0.4,
         .program = "JOB1",
         .tasks = {{{1, "JOB1", kJob1, kJob1}, {1, "JOB2", kJob2, kJob2, 1, 2, "JOB9"}, {1, "JOB3", kJob3, kJob3}}}});
    run_for(0.1);
    switch_on();
  }

  void set(int input, bool on) { io_write_ext_di(input - 1, on); }
  void press(int input, double seconds = 0.3) {
    set(input, true);
    run_for(seconds);
    set(input, false);
    run_for(0.3);
  }
  void press(std::initializer_list<int> inputs) {
    for (const int input : inputs) press(input);
  }
  void switch_on() {
    press(kEnable, 0.05);
    EXPECT_TRUE(run_until([] { return lamp(kEnabled); }, 5));
  }
  /// Opens the gate for a while, and answers the digits of the programs that have begun so far.
  int let_run() {
    press(kGate, 2);
    return static_cast<int>(global_value("I[1]"));
  }
  void trip_and_recover() {
    io_write_sys_di(kSysDiCabinetEstop, false);
    EXPECT_TRUE(run_until([] { return lamp(kError) && !lamp(kEnabled) && !lamp(kRunning); }, 5));
    io_write_sys_di(kSysDiCabinetEstop, true);
    run_for(0.1);
    press(kClear);
    switch_on();
  }

  static bool lamp(int output) { return io_read_ext_do(output - 1); }
};

TEST(MainProgram, FollowsItsSignals) {
  Stations cell(MainProgram);
  EXPECT_EQ(reg(68), 40);
  cell.press(kStart, 0.15);
  cell.press(kJob2);
  EXPECT_FALSE(cell.lamp(kLoaded));

  cell.press(kStart);
  EXPECT_TRUE(cell.lamp(kLoaded) && cell.lamp(kRunning));
  cell.press(kPause, 0.05);
  EXPECT_TRUE(cell.lamp(kLoaded) && !cell.lamp(kRunning));
  cell.press(kStart);
  EXPECT_TRUE(cell.lamp(kRunning));
  EXPECT_EQ(global_value("I[1]"), 1);

  cell.press({kPause, kToMain, kStart});
  EXPECT_EQ(global_value("I[1]"), 11);
  cell.press(kClose);
  EXPECT_FALSE(cell.lamp(kLoaded) || cell.lamp(kRunning));
  EXPECT_EQ(cell.log().errors(), "");
}

TEST(MainProgram, ActsOnlyInItsModeAndOnFreshPresses) {
  Stations cell(MainProgram);
  cell.set_mode(mot_op_mode::Auto);
  ASSERT_TRUE(cell.enable());
  cell.press(kStart);
  EXPECT_FALSE(cell.lamp(kEnabled));

  cell.set(kStart, true);
  cell.set_mode(mot_op_mode::Remote);
  cell.switch_on();
  cell.run_for(1);
  EXPECT_EQ(task_status().state, se_run_state::Closed);
}

TEST(Jobs, RunInBookingOrderWithCountsAndAnExtraJob) {
  Stations cell(Jobs);
  cell.press({kJob3, kJob2, kJob1});
  EXPECT_EQ(std::tuple(reg(402), reg(403), reg(404)), std::tuple(1, 1, 2));
  EXPECT_TRUE(cell.lamp(kJob1) && cell.lamp(kJob2) && cell.lamp(kJob3));
  EXPECT_TRUE(plc_get_sm(300) && plc_get_sm(322));
  EXPECT_EQ(cell.let_run(), 321);
  EXPECT_FALSE(cell.lamp(kJob1) || cell.lamp(kJob2) || cell.lamp(kJob3) || cell.lamp(kLoaded));

  cell.press({kJob2, kJob1, kJob3, kJob1});  // The second press cancels job 1.
  EXPECT_EQ(cell.let_run(), 321'293);
  const auto counts = app_remote_get_task_exe_count();
  EXPECT_EQ(std::tuple(counts[0], counts[1], counts[2]), std::tuple(1, 2, 2));
  EXPECT_EQ(cell.log().errors(), "");
}

TEST(Jobs, NothingGoesOnByItselfAfterAnInterruption) {
  const std::function<void(Stations&)> interruptions[] = {
      [](Stations& cell) { cell.press(kPause); },
      [](Stations&) { se_pause(); },
      [](Stations& cell) { cell.trip_and_recover(); },
  };
  Stations cell(Jobs);
  for (const auto& interrupt : interruptions) {
    se_data_set_I(0, 0);
    cell.press({kJob1, kJob3});
    interrupt(cell);
    EXPECT_EQ(cell.let_run(), 1);
    EXPECT_TRUE(cell.lamp(kJob1) && !cell.lamp(kRunning));
    cell.press(kStart);
    EXPECT_EQ(cell.let_run(), 13);
  }
  EXPECT_EQ(app_remote_get_task_exe_count()[0], 3);
}

TEST(Jobs, BookedWithoutPowerWaitForAStart) {
  Stations cell(Jobs);
  mot_disable();
  cell.press(kJob1);
  cell.switch_on();
  cell.press(kJob3);
  EXPECT_EQ(cell.let_run(), 0);
  cell.press(kStart);
  EXPECT_EQ(cell.let_run(), 13);
}

TEST(Jobs, OneThatDoesNotEndIsNotCountedAndHoldsTheOthers) {
  Stations cell(Jobs);
  cell.press({kJob1, kJob3});
  se_close_prog();
  EXPECT_EQ(cell.let_run(), 1);
  EXPECT_TRUE(!cell.lamp(kJob1) && cell.lamp(kJob3) && cell.log().has(201050));
  EXPECT_EQ(app_remote_get_task_exe_count()[0], 0);

  cell.set_mode(mot_op_mode::Manual);
  cell.set_mode(mot_op_mode::Remote);
  cell.switch_on();
  cell.press(kStart);
  EXPECT_EQ(cell.let_run(), 1) << "leaving the mode drops the bookings";

  Arc_RemoteAppCfg cfg = app_remote_get_cfg();
  cfg.tasks[0].program = "GONE";
  app_remote_set_cfg(cfg);
  cell.run_for(0.1);
  cell.press(kJob1);
  EXPECT_TRUE(cell.log().has(201047) && !cell.lamp(kJob1));
}

}  // namespace
}  // namespace tesmar::test
