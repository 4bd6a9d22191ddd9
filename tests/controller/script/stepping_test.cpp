// Pausing a robot that moves, jogging it away and resuming, and stepping forward and back.
#include "controller/devices/io/io.h"
#include "tests/controller/script/moves_fixture.h"

namespace tesmar::test {
namespace {

TEST_F(Moves, AfterAPauseAndAJogTheRobotGoesBackAndFinishesItsPath) {
  go_to_P1();
  open_lines(rig_, {"MOVL P[1] V=200 Z=0", "MOVC P[2] V=200 Z=5", "MOVC P[3] V=200 Z=5", "MOVC P[4] V=200 Z=0"});
  start_task(rig_);
  run_until_y_exceeds(50);
  se_pause();
  const Mm paused = place();
  EXPECT_EQ(se_get_info().rob_pp, 1);
  EXPECT_FALSE(se_start_check().moved);

  ASSERT_TRUE(rig_.enable());
  ASSERT_TRUE(rig_.move_to({make_col({0.3, 0, 0, 0, 1.2, 0})}));
  mot_stop(mot_wait::Yes);
  EXPECT_TRUE(se_start_check().moved);
  EXPECT_FALSE(se_start_check().backup_gone);

  start_task(rig_);
  rig_.run_for(0.3);
  se_pause();  // On the way back: the place to return to stays.
  start_task(rig_);
  ASSERT_TRUE(rig_.run_until([] { return se_get_info().state == se_run_state::Running; }));
  EXPECT_LT(away_from(paused), kOnTarget);
  rig_.clear_trace();
  EXPECT_EQ(await_task(rig_), ran_to_end());
  EXPECT_LT(off_circle(), kOnPath);
  EXPECT_LT(std::max(missed(kP2), missed(kP3)), kOnPath);
  EXPECT_LT(away_from(kP4), kOnTarget);
}

TEST_F(Moves, AnEditDiscardsTheInterruptedMove) {
  go_to_P1();
  open_lines(rig_, {"MOVL P[2] V=100 Z=0", "MOVDONE"});
  start_task(rig_);
  run_until_y_exceeds(30);
  se_pause();
  se_data_set_P(1, tool_down_at(kP4));
  EXPECT_TRUE(se_start_check().backup_gone);
  rig_.clear_trace();
  start_task(rig_);
  EXPECT_EQ(await_task(rig_), ran_to_end());
  EXPECT_GT(missed(kP2), 50) << "the stale target";
}

TEST_F(Moves, AMotionThatCannotBeRestoredPausesAndIsKept) {
  static bool g_push_away = false;
  se_reg_app_cb([](se_app_event_enum event, const se_app_event_data&) {
    if (event != SE_APP_EVENT_START_CHECK) return true;
    if (std::exchange(g_push_away, false)) mot_inc_j({make_col({0.1, 0, 0, 0, 0, 0})}, {.speed = 1});
    return !mot_get_motion_info().busy;
  });
  go_to_P1();
  open_lines(rig_, {"MOVL P[2] V=100 Z=0"});
  start_task(rig_);
  run_until_y_exceeds(30);
  se_pause();

  g_push_away = true;
  start_task(rig_);
  EXPECT_EQ(await_task(rig_).errors, std::vector{32});
  start_task(rig_);
  await_task(rig_);
  EXPECT_LT(away_from(kP2), kOnTarget);
}

TEST_F(Moves, StepsGoForwardAndBackOverLinesArcsAndCalls) {
  add_program(rig_, "SUB", {"MOVL P[3] V=300 Z=10", "MOVS P[4] V=300 Z=10", "MOVS P[1] V=300 Z=10 DOUT DO[5] 1"});
  open_lines(rig_, {"MOVJ P[5] VJ=100 ZJ=10", "MOVL P[1] V=300 Z=10", "MOVC P[2] V=300 Z=10", "MOVC P[3] V=300 Z=10",
                    "CALL JOB:SUB"});
  const Mm home{790, 0, 1080};
  const struct {
    bool (*direction)();
    int line_after;
    Mm end;
    bool on_circle = false;
  } steps[] = {
      {se_step_fwd, 2, home},      {se_step_fwd, 3, kP1},  {se_step_fwd, 4, kP2, true}, {se_step_fwd, 5, kP3, true},
      {se_step_fwd, 1, kP3},       {se_step_fwd, 2, kP3},  {se_step_fwd, 3, kP4},       {se_step_bwd, 2, kP4},
      {se_step_bwd, 1, kP3},       {se_step_bwd, 5, kP3},  {se_step_bwd, 4, kP3},       {se_step_bwd, 3, kP2, true},
      {se_step_bwd, 2, kP1, true}, {se_step_bwd, 1, home}, {se_step_bwd, 1, home},
  };
  for (const auto& expected : steps) {
    SCOPED_TRACE(&expected - steps);
    const double straight = away_from(expected.end);
    step(expected.direction);
    EXPECT_EQ(se_get_info().pp_ins + 1, expected.line_after);
    EXPECT_LT(away_from(expected.end), kOnTarget);
    EXPECT_LT(peak([&](const Mm& at) { return distance(at, expected.end); }), straight + kOnPath) << "no detour";
    EXPECT_LT(expected.on_circle ? off_circle() : 0, kOnPath);
  }
  EXPECT_FALSE(io_read_ext_do(4)) << "a backward step sets no output";
}

TEST_F(Moves, ABackwardStepOnAnArcThatTheRobotIsAtTheStartOfStays) {
  open_lines(rig_, {"MOVL P[1] V=300 Z=0", "MOVC P[2] V=300 Z=0", "MOVC P[3] V=300 Z=0", "SFTOFF"});
  step(se_step_fwd);
  step(se_step_fwd);
  step(se_step_bwd);
  EXPECT_LT(peak([](const Mm& at) { return distance(at, kP2); }), kOnPath);

  se_set_pointer(3);
  se_step_bwd();
  EXPECT_EQ(await_task(rig_), failed_at(4, {139}));
}

TEST_F(Moves, AStepAfterAPauseFirstFinishesTheInterruptedMotion) {
  go_to_P1();
  open_lines(rig_,
             {"MOVL P[1] V=100 Z=0", "MOVC P[2] V=100 Z=0", "MOVC P[3] V=100 Z=0", "MOVC P[4] V=100 Z=0", "MOVDONE"});
  start_task(rig_);
  run_until_y_exceeds(30);
  se_pause();
  const int line = se_get_info().pp_ins;

  ASSERT_TRUE(se_step_fwd());
  run_until_y_exceeds(60);
  EXPECT_EQ(se_get_info().state, se_run_state::Replaying);
  se_step_abord();
  step(se_step_fwd);
  EXPECT_LT(off_circle(), kOnPath);
  EXPECT_LT(missed(kP2), kOnPath);
  EXPECT_GT(missed(kP1), 30) << "no further lap";
  EXPECT_LT(away_from(std::array{kP1, kP2, kP3, kP4, kP4}.at(line)), kOnTarget);
}

}  // namespace
}  // namespace tesmar::test
