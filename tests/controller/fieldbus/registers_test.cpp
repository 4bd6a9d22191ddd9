// The status image and the command registers, at the numbers that a PLC program has written into it.
#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "controller/core/registers.h"
#include "controller/core/units.h"
#include "controller/devices/io/io.h"
#include "controller/packages/conveyor/cnv_track.h"
#include "controller/script/engine/data.h"
#include "controller/script/engine/records.h"
#include "tests/controller/fieldbus/helpers.h"
#include "tests/support/motion_rig.h"
#include "tests/support/programs.h"

namespace tesmar::test {
namespace {

constexpr int kUnlock = 0xA500, kUnlockWithJog = 0xA55A;
constexpr int kJ1 = 109, kExt3 = 109 + 18 * 8, kBaseY = 109 + 18 * 13, kX = 89, kY = 91, kZ = 93;

/// An arm with three external axes on a gantry, in automatic mode with its drives off. Programs 1 and 2 never end.
struct Plc : MotionRig {
  explicit Plc(RegisterLayout layout = RegisterLayout::Standard)
      : MotionRig({.ext_axes = 3, .base_axes = true, .configure = name_and_homes, .enabled = false}) {
    add_program(*this, "ONE", {"I[1] = 1", "WHILE 1", "END"});
    add_program(*this, "TWO", {"I[1] = 2", "WHILE 1", "END"});
    configure(*this, [&](register_cfg_t& cfg) {
      cfg.version = layout;
      cfg.progs = {"ONE", "TWO", "MISSING"};
    });
  }

  static void name_and_homes(mot_cfg& cfg) {
    cfg.robot.name = "ABC";
    cfg.robot.joints[0].home = {from_degrees(5), from_degrees(-5)};
    cfg.robot.joints[4].home = {from_degrees(90), from_degrees(90)};
  }

  void write(int number, int value) { command(*this, number, value); }
  void settle() {
    EXPECT_TRUE(run_until([] { return reg(69) == 0; })) << log().dump();
    run_for(0.3);
  }
  void run(int code) {
    write(942, code);
    EXPECT_EQ(reg(941), code);
    settle();
  }
  void switch_on() {
    write(800, kUnlockWithJog);
    write(807, 2);
    ASSERT_TRUE(await_state(MOT_STATE_ENABLE));
    set_reals(906, {50});
    run_for(0.1);
  }
  /// How far a value of the status goes in half a second.
  float travel(int number) {
    const float before = real(number);
    run_for(0.5);
    return real(number) - before;
  }
};

TEST(StatusImage, ShowsTheRobotAndItsSignals) {
  Plc plc;
  sys_reg_write_sys(3, 0x4142);
  io_write_ext_di(17, true);
  io_write_ext_do(255, true);
  io_write_ext_ao(3, 1234);
  se_data_set_TOOL(1, {.pose = {.z = 80}});
  se_data_set_active_TOOL(1);
  mot_set_vel_scale(0.29);
  plc.run_for(0.1);

  const std::pair<int, int> words[] = {{0, 4},
                                       {1, 0x4142},
                                       {2, 0x4300},
                                       {3, 0},
                                       {44, 23010617 & 0xFFFF},
                                       {45, 23010617 >> 16},
                                       {51, 601},
                                       {53, 3},
                                       {62, 2},
                                       {63, 1},
                                       {68, 29},
                                       {87, 2},
                                       {104, 1},
                                       {247, 1},
                                       {374, 0},
                                       {378, 2},
                                       {392, 1234},
                                       {419, 2},
                                       {449, 0x8000},
                                       {470, 0x20},
                                       {802, 0},
                                       {803, 0},
                                       {810, 0}};
  for (const auto& [number, value] : words) EXPECT_EQ(reg(number), value) << "register " << number;
  EXPECT_NEAR(real(kX), to_mm(plc.pose().pos.x), 0.01);
  EXPECT_NEAR(real(kZ), to_mm(plc.pose().pos.z) - 80, 0.01);
  EXPECT_NEAR(real(kJ1 + 18 * 4), 90, 0.01);

  int beats = 0;
  for (int look = 0, last = reg(83); look < 51; ++look, plc.run_for(0.1))
    beats += std::exchange(last, reg(83)) != reg(83);
  EXPECT_NEAR(beats, 10, 1);

  io_write_sys_di(kSysDiCabinetEstop, false);
  plc.run_for(0.5);
  EXPECT_EQ(reg(62), 6);
  EXPECT_EQ(reg(64), 1002);
  EXPECT_EQ(reg(470), 0x31);
  io_write_sys_di(kSysDiCabinetEstop, true);
  plc.write(800, kUnlock);
  plc.write(807, 1);
  EXPECT_TRUE(plc.run_until([] { return reg(62) == 2; }, 5));
}

TEST(StatusImage, CountsTheTargetsOfAConveyor) {
  SimCell cell;
  ASSERT_TRUE(cnvtrack_set_cfg(1, {.cnv_is_virtual = 1,
                                   .cnv_encoder_index = 1,
                                   .cnv_vir_pulse_per_second = 1000,
                                   .cnv_len_per_pulse = 1e-4,
                                   .cnv_track_end_pos = 1,
                                   .is_active = 1,
                                   .user_id = 1,
                                   .object_num = 1}))
      << cell.log().dump();
  cell.run_for(0.1);
  for (const double x : {0.0, 0.1, 0.99})
    ASSERT_TRUE(cnvtrack_add_vis_target2(1, cnvtrack_get_cnv_rt_pos(1), {.x = x}, 0));
  cell.run_for(1);
  EXPECT_EQ((std::array{reg(455), reg(456), reg(457), reg(458), reg(459)}), (std::array{1, 3, 0, 2, 1}));
}

TEST(StatusImage, LosesNoWriteOfAClient) {
  SimCell cell;
  std::atomic<int> lost = 0;
  std::jthread client([&](const std::stop_token& stop) {
    for (std::uint16_t value = 1; !stop.stop_requested(); ++value) {
      lost += reg(700) != static_cast<std::uint16_t>(value - 1);
      sys_reg_write_sys(700, value);
    }
  });
  for (int pass = 0; pass < 3000; ++pass) register_task_loop();
  EXPECT_EQ(lost, 0);
}

TEST(StandardLayout, CommandsWaitForTheUnlockWord) {
  Plc plc;
  plc.write(800, 0xA400);
  for (const auto& [number, value] : {std::pair{804, 30}, {808, 3}, {809, 2}, {820, 20}}) plc.write(number, value);
  EXPECT_EQ(reg(801), 0);
  EXPECT_EQ(reg(68), 100);
  EXPECT_FALSE(io_read_ext_do(19));

  plc.write(800, 0xA501);
  EXPECT_EQ(reg(801), 0xA501);
  EXPECT_EQ(reg(68), 30);
  EXPECT_EQ(se_data_get_active_LOAD(), 2);
  EXPECT_EQ(se_get_run_mode(), SE_RUN_CYCLE);
  EXPECT_TRUE(io_read_ext_do(19));

  for (const auto& [number, value] : {std::pair{804, 101}, {821, 20}, {820, 257}}) plc.write(number, value);
  EXPECT_EQ(reg(68), 30);
  EXPECT_FALSE(io_read_ext_do(19));
  EXPECT_EQ(plc.log().errors(), "");
}

TEST(StandardLayout, RunsPrograms) {
  Plc plc;
  plc.switch_on();
  plc.write(805, 1);
  plc.write(806, 1);
  EXPECT_EQ(std::tuple(reg(802), reg(803), reg(810), reg(470)), std::tuple(1, 1, 1, 0x6A));
  plc.write(806, 5);
  EXPECT_TRUE(plc.run_until([] { return reg(802) == 1 && reg(803) == 2; }, 2));
  plc.write(806, 8);
  EXPECT_EQ(reg(803), 1);

  plc.write(805, 2);
  plc.write(806, 7);
  ASSERT_TRUE(plc.run_until([] { return reg(802) == 2 && global_value("I[1]") == 2; }, 2));
  EXPECT_EQ(reg(810), 2);

  // Refused while the program runs, and not made up for afterwards.
  plc.write(807, 3);
  plc.write(820, 20);
  EXPECT_EQ(plc.log().count(201105), 2);
  plc.write(806, 4);
  plc.run_for(1);
  EXPECT_EQ(std::tuple(reg(802), reg(62), io_read_ext_do(19)), std::tuple(1, 3, false));

  plc.write(806, 2);
  plc.write(805, 3);
  plc.write(806, 7);
  EXPECT_EQ(reg(802), 0);
}

TEST(StandardLayout, TheControlWordActsOnEdges) {
  Plc plc;
  plc.write(800, kUnlock);
  plc.write(805, 1);
  plc.write(811, 0b10);
  ASSERT_TRUE(plc.await_state(MOT_STATE_ENABLE));
  plc.write(811, 0b11);
  EXPECT_TRUE(plc.run_until([] { return reg(802) == 2; }, 2));
  plc.write(811, 0b111);
  plc.run_for(1);
  EXPECT_EQ(reg(802), 1);
  EXPECT_GT(reg(803), 1);
  plc.write(811, 0b1111);
  EXPECT_EQ(reg(803), 1);
  plc.write(811, 0b1101);
  EXPECT_TRUE(plc.await_state(MOT_STATE_DISABLE));
}

TEST(RevALayout, StartsAndStopsInSteps) {
  Plc plc(RegisterLayout::RevA);
  EXPECT_EQ(std::tuple(reg(62), reg(63), reg(800), reg(805)), std::tuple(0, 2, 0, 1));
  se_set_run_mode(SE_RUN_CYCLE);
  plc.write(813, 1);
  EXPECT_EQ(se_get_run_mode(), SE_RUN_CYCLE);
  plc.write(814, 1);
  EXPECT_EQ(se_get_run_mode(), SE_RUN_ONCE);

  plc.write(811, 2);
  plc.write(815, 1);
  ASSERT_TRUE(plc.run_until([] { return reg(800) == 2; }, 3)) << plc.log().dump();
  EXPECT_EQ(std::tuple(reg(62), reg(802)), std::tuple(1, 2));
  plc.write(818, 1);
  EXPECT_TRUE(plc.log().has(201006));

  plc.write(815, 2);
  EXPECT_TRUE(plc.run_until([] { return reg(800) == 1 && reg(804) == 1 && reg(806) == 0; }, 2));
  plc.write(815, 0);
  EXPECT_TRUE(plc.run_until([] { return reg(800) == 0; }, 3));
  plc.write(815, 3);
  EXPECT_TRUE(plc.run_until([] { return reg(800) == 2; }, 3));
}

TEST(RevALayout, StartsAfterHomingButNeverLate) {
  Plc plc(RegisterLayout::RevA);
  plc.write(811, 1);
  sys_reg_write_sys(815, 1);
  ASSERT_TRUE(plc.await_state(MOT_STATE_ENABLING));
  plc.write(815, 2);  // Overtakes the start.
  plc.run_for(3);
  EXPECT_EQ(reg(802), 0);

  plc.write(810, 1);
  plc.write(818, 1);
  plc.write(815, 1);  // The robot is on its way for longer than a start waits.
  plc.run_for(2.1);
  plc.write(810, 100);
  plc.settle();
  EXPECT_NEAR(real(kJ1), 5, 0.01);
  EXPECT_EQ(reg(802), 0);

  plc.write(815, 2);
  plc.write(815, 1);
  EXPECT_TRUE(plc.run_until([] { return reg(800) == 2; }, 3));
}

/// The registers that show the open program's line and number in each layout.
struct ProgramRegisters {
  RegisterLayout layout;
  int line;
  int number;
};

class OpenProgram : public testing::TestWithParam<ProgramRegisters> {};

INSTANTIATE_TEST_SUITE_P(Layouts, OpenProgram,
                         testing::Values(ProgramRegisters{RegisterLayout::Standard, 803, 810},
                                         ProgramRegisters{RegisterLayout::RevA, 801, 802}));

TEST_P(OpenProgram, StaysShownWhileItsCallRuns) {
  const auto [layout, line, number] = GetParam();
  Plc plc(layout);
  add_program(plc, "CALLER", {"INC I[1]", "CALL JOB:CALLED", "INC I[2]", "WHILE 1", "END"});
  add_program(plc, "CALLED", {"// until R[1]", "WHILE R[1] = 0", "END"});
  configure(plc, [](register_cfg_t& cfg) { cfg.progs = {"CALLER", "CALLED"}; });
  open_program(plc, "CALLER");
  plc.run_for(0.05);
  EXPECT_EQ(std::pair(reg(number), reg(line)), std::pair(1, 1));

  start_task(plc);
  plc.run_for(0.1);
  ASSERT_EQ(se_get_info().file_name.view(), "CALLED");
  EXPECT_EQ(std::pair(reg(number), reg(line)), std::pair(1, 2));

  sys_reg_write_user(1, 1);
  plc.run_for(0.1);
  EXPECT_EQ(global_value("I[1] + I[2]"), 2);
  EXPECT_EQ(reg(number), 1);
  EXPECT_THAT(reg(line), testing::AnyOf(4, 5));

  se_pause();
  se_close_prog();
  plc.run_for(0.05);
  EXPECT_EQ(std::pair(reg(number), reg(line)), std::pair(0, 0));
}

TEST(OpenProgram, TheDemoStaysShownThroughItsCall) {
  SimCell cell;
  open_program(cell, "DEMO");
  cell.run_for(0.05);
  start_task(cell);
  std::set<int> shown;
  bool called = false;
  ASSERT_TRUE(cell.run_until(
      [&] {
        const se_info script = se_get_info();
        shown.insert(reg(810));
        called |= script.file_name.view() == "DEMO_BEAD";
        return called && script.file_name.view() == "DEMO";
      },
      30));
  EXPECT_EQ(shown, std::set{1});
}

TEST(RegisterJog, RunsWhileItsCodeStands) {
  Plc plc;
  plc.switch_on();
  plc.write(901, 4);  // The tool points down.
  for (const auto& [code, number, sign] :
       {std::tuple{201, kJ1, 1}, {202, kJ1, -1}, {217, kExt3, 1}, {228, kBaseY, -1}, {305, kZ, -1}}) {
    plc.write(942, code);
    plc.run_for(1);
    EXPECT_GT(sign * plc.travel(number), 1) << "code " << code << plc.log().errors();
  }
  EXPECT_NEAR(real(101), 2 * std::abs(plc.travel(kZ)), 3);
  plc.run(0);
  EXPECT_NEAR(plc.travel(kZ), 0, 0.001);
}

TEST(RegisterJog, StopsForGoodWhenInterrupted) {
  Plc plc;
  plc.switch_on();
  for (const auto& [number, value] : {std::pair{800, 0}, {800, kUnlock}, {901, 5}, {807, 100}}) {
    SCOPED_TRACE(testing::Message() << number << " = " << value);
    plc.write(942, 305);
    EXPECT_GT(plc.travel(kZ), 1);
    const int before = reg(number);
    plc.write(number, value);
    EXPECT_NE(mot_get_motion_info().state, MOT_STATE_MOVE);
    plc.settle();
    plc.write(number, before);
    EXPECT_NEAR(plc.travel(kZ), 0, 0.001);
    plc.run(0);
  }
  EXPECT_EQ(plc.log().count(201100), 1);
}

TEST(RegisterJog, StepsOnceForEachCode) {
  Plc plc;
  plc.switch_on();
  for (const auto& [size, frame, code, number, step] : {std::tuple{2, 0, 1, kJ1, 1.0},
                                                        {1, 0, 2, kJ1, -0.1},
                                                        {2, 0, 17, kExt3, 1.0},
                                                        {2, 1, 104, kY, -1.0},
                                                        {1, 4, 105, kZ, -0.1},
                                                        {2, 5, 101, kX, 0.0},
                                                        {3, 0, 1, kJ1, 0.0}}) {
    const float before = real(number);
    plc.write(905, size);
    plc.write(901, frame);
    plc.run(code);
    plc.run_for(0.5);
    EXPECT_NEAR(real(number) - before, step, 0.005) << "code " << code;
  }
}

TEST(RegisterMoves, ReachTheirTargets) {
  Plc plc;
  plc.switch_on();
  set_reals(910, {10, 0, 0, 0, 90, 0, 0, 0, 250, 0, 0, 0, 0, -40, 0});
  plc.run(601);
  EXPECT_THAT((std::array{real(kJ1), real(kExt3), real(kBaseY)}),
              testing::Pointwise(testing::FloatNear(0.01), std::array{10, 250, -40}));
  plc.run(401);
  EXPECT_NEAR(real(kJ1), 5, 0.01);
  EXPECT_NEAR(real(kExt3), 250, 0.01);

  const float x = real(kX), y = real(kY), z = real(kZ);
  const auto aim = [&](float dx, float dy) { set_reals(910, {x + dx, y + dy, z, real(95), real(97), real(99)}); };
  plc.run(605);
  EXPECT_TRUE(plc.log().has(201013));
  plc.write(903, 70);
  plc.run(602);
  EXPECT_TRUE(plc.log().has(201010));
  plc.write(903, 0);

  for (const auto& [code, dx] : {std::pair{603, 50}, {602, -50}}) {
    aim(dx, 0);
    plc.run(code);
    EXPECT_NEAR(real(kX), x + dx, 0.05) << "code " << code;
  }
  aim(0, 50);
  plc.run(604);
  aim(50, 0);
  plc.write(942, 605);
  EXPECT_TRUE(plc.run_until([&] { return real(kY) > y + 49; }, 5));
  plc.settle();
  EXPECT_NEAR(real(kX), x + 50, 0.05);

  plc.write(807, 202);
  plc.settle();
  EXPECT_NEAR(real(kJ1), -5, 0.01);
  plc.write(904, 3);
  plc.run(1001);
  EXPECT_EQ(std::tuple(reg(86), reg(87)), std::tuple(1, 4));
}

TEST(RegisterMoves, NeedTheJogPattern) {
  Plc plc;
  plc.switch_on();
  plc.write(800, kUnlock);
  plc.run(400);
  EXPECT_NEAR(real(kJ1), 0, 0.01);
}

}  // namespace
}  // namespace tesmar::test
