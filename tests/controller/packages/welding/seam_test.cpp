// Seams as a program welds them: the sequence, the restart, and everything that must put the arc out.
#include <gmock/gmock.h>

#include "controller/core/units.h"
#include "controller/devices/io/io.h"
#include "controller/devices/plc/plc.h"
#include "controller/packages/welding/welder/aw_welder.h"
#include "tests/controller/packages/welding/welding_cell.h"
#include "tests/support/allocation_counter.h"

namespace tesmar::test {
namespace {

using namespace testing;
using enum aw_arc_state;

constexpr int kModbusArcRegister = 27;
constexpr int kIgnitionFailed = 205037, kIgnitionRetried = 205038, kArcLost = 205039, kRestarting = 205040;

auto Spans(double from, double to, double tolerance = 0.1) {
  return Pair(DoubleNear(from, tolerance), DoubleNear(to, tolerance));
}

Lines straight_seam(const WeldingCell& cell) {
  return {"ARCON ID=1", "MOVL LP[1] V=20 Z=0", "ARCOFF", cell.point(1, 40)};
}

/// The furthest that the tool strays, as `error(x, y)` measures it, in those samples that `counts` picks.
double worst(const WeldingCell& cell, auto counts, auto error) {
  double most = 0;
  for (const WeldingCell::Sample& sample : cell.bead) {
    if (counts(sample)) most = std::max(most, std::abs(error(sample.x, sample.y)));
  }
  return most;
}

bool always(const WeldingCell::Sample&) { return true; }
double sideways(double /*x*/, double y) { return y; }

class EachWelder : public TestWithParam<WelderKind> {};

TEST_P(EachWelder, WeavesLosesTheArcBacksOffAndFinishesTheSeam) {
  WeldingCell cell(GetParam());
  cell.start({"WVON WEV=1", "ARCON ID=1", "MOVL LP[1] V=20 Z=0", "ARCOFF", "WVOFF", cell.point(1, 50)});
  cell.run_to_x(20);
  cell.lose_arc();
  EXPECT_TRUE(cell.all_off());

  cell.run_to(RestartRetract);
  const double stopped_at = cell.now().x;

  // The robot goes back to 5 mm before the place where the loss counted, which is a little before it came to rest.
  EXPECT_EQ(await_task(cell), (ProgramEnd{.errors = {kRestarting}})) << cell.log().dump();
  EXPECT_THAT(cell.stretches(), ElementsAre(Spans(0, 20), Pair(DoubleNear(stopped_at - 7, 2), DoubleNear(50, 0.1))));
  EXPECT_EQ(cell.current_at(10), 180);
  EXPECT_EQ(cell.current_at(40), 180);
  const auto after_restart = [](const WeldingCell::Sample& sample) { return sample.x > 30; };
  EXPECT_NEAR(worst(cell, after_restart, sideways), 2, 0.2);
  EXPECT_TRUE(cell.all_off());
}

TEST_P(EachWelder, PauseAndEmergencyStopPutTheArcOut) {
  WeldingCell cell(GetParam());
  cell.start(straight_seam(cell));
  cell.run_to_x(10);
  se_pause();
  EXPECT_TRUE(cell.all_off());

  start_task(cell);
  cell.run_to_x(20);
  aw_set_param_int(kAwWeldingEnabled, 0);  // Must not keep the arc from going off.
  ASSERT_TRUE(cell.arc());
  io_write_sys_di(kSysDiExternalEstop, false);
  EXPECT_TRUE(cell.all_off());
}

constexpr WelderKind kLinkedWelders[] = {{"Megmeet", aw_comm_type::Can, aw_protocol::Megmeet},
                                         {"Aotai", aw_comm_type::Can, aw_protocol::Aotai},
                                         {"MegmeetByGateway", aw_comm_type::CanGateway, aw_protocol::Megmeet},
                                         {"AotaiByGateway", aw_comm_type::CanGateway, aw_protocol::Aotai},
                                         {"Modbus", aw_comm_type::ModbusTcp, aw_protocol::Einuo}};

auto welder_name(const auto& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Seam, EachWelder,
                         Values(WelderKind{}, kLinkedWelders[0], kLinkedWelders[1], kLinkedWelders[2],
                                kLinkedWelders[3], kLinkedWelders[4]),
                         welder_name<TestParamInfo<WelderKind>>);

class EachLinkedWelder : public TestWithParam<WelderKind> {};

// The welder is left burning where the link broke; only the controller can tell it otherwise.
TEST_P(EachLinkedWelder, ALostLinkEndsTheSeamAndTheWelderHearsOffWhenItIsBack) {
  WeldingCell cell(GetParam());
  cell.change_options([](auto& options) { options.restart_enabled = 0; });
  cell.start(straight_seam(cell));
  cell.run_to_x(10);
  ASSERT_TRUE(cell.arc() && aw_welder_get(aw_signal::ArcOk) == true);

  const int port = cell.modbus ? cell.modbus->port() : 0;
  if (cell.can) {
    cell.can->silent = true;
    cell.change_welder([](auto& welder) { welder.timeout = 5; });  // A gateway waits that long for each answer.
  }
  cell.modbus.reset();
  EXPECT_THAT(await_task(cell).errors, ElementsAre(kArcLost));
  EXPECT_NE(aw_welder_get_state(), aw_welder_state::Ready);
  EXPECT_FALSE(plc_get_sm(kSmArcOk));

  if (cell.can) {
    cell.can->silent = false;
    cell.change_welder([](auto& welder) { welder.timeout = 10'000; });
  } else {
    cell.modbus = std::make_unique<ModbusPeer>(port);
    cell.modbus->set(kModbusArcRegister, 1);  // As it was left.
  }
  ASSERT_TRUE(cell.run_until([] { return aw_welder_get_state() == aw_welder_state::Ready; }, 5));
  EXPECT_TRUE(cell.all_off());
}

INSTANTIATE_TEST_SUITE_P(Seam, EachLinkedWelder, ValuesIn(kLinkedWelders), welder_name<TestParamInfo<WelderKind>>);

TEST(Seam, RunsItsPhasesWithTheirOutputsAndTimes) {
  WeldingCell cell;
  cell.change_welder([](auto& welder) { welder.arcoff_timeout = 1000; });
  cell.ignition_delay = 0.25;  // The arc must then stand for the check time.
  struct Phase {
    aw_arc_state state;
    int ms, current;
    bool arc, gas, retract;
  };
  constexpr Phase kPhases[] = {
      {PreFlow, 300, 160, false, true, false},      {ArcOn, 250 + 100, 160, true, false, false},
      {IgnitionTime, 200, 160, true, false, false}, {Welding, 0, 180, true, false, false},
      {Crater, 300, 120, true, false, false},       {AntiStick, 50, 80, true, false, false},
      {ArcOff, 100, 0, false, false, false},        {PostFlow, 500, 0, false, true, false},
      {Retract, 50, 0, false, false, true},         {ArcOffCheck, 200, 0, false, false, false}};
  cell.start(straight_seam(cell));
  for (const Phase& phase : kPhases) {
    SCOPED_TRACE(int(phase.state));
    cell.run_to(phase.state);
    const double entered = cell.seconds();
    EXPECT_EQ(std::tuple(cell.now().current, cell.arc(), cell.gas(), io_read_ext_do(kRetractOutput)),
              std::tuple(phase.current, phase.arc, phase.gas, phase.retract));
    ASSERT_TRUE(cell.run_until([&] { return aw_get_info().arc_state != phase.state; }));
    if (phase.ms == 0) continue;
    // Each state is checked once in a 16 ms pass.
    EXPECT_THAT(1000 * (cell.seconds() - entered), AllOf(Ge(phase.ms), Le(phase.ms + 3 * 16 + 1e-6)));
  }
  EXPECT_EQ(cell.log().errors(), "");
  EXPECT_EQ(aw_get_info().arc_time, 3U);
}

// The chain opens at once, while the robot is still moving; the drives go off when it has stopped. The arc goes out in
// the next pass of the machine after either.
TEST(Seam, EveryStopOfTheChainAndTheDrivesGoingOffPutTheArcOut) {
  enum class Effect { ChainOpens, DrivesGoOff, None };
  struct Stop {
    mot_op_mode mode;
    int input;
    Effect effect = Effect::ChainOpens;
  };
  constexpr Stop kStops[] = {{mot_op_mode::Auto, kSysDiPendantEstop},
                             {mot_op_mode::Auto, kSysDiCabinetEstop},
                             {mot_op_mode::Auto, kSysDiExternalEstop},
                             {mot_op_mode::Auto, kSysDiAutoStop},
                             {mot_op_mode::Auto, kSysDiAutoStop2},
                             {mot_op_mode::Manual, kSysDiAutoStop, Effect::None},
                             {mot_op_mode::Manual, kSysDiEnablingSwitch, Effect::DrivesGoOff}};
  for (const auto& [mode, input, effect] : kStops) {
    SCOPED_TRACE(input);
    WeldingCell cell({}, {.mode = mode});
    cell.start(straight_seam(cell));
    cell.run_to_x(10);
    ASSERT_TRUE(cell.arc());
    io_write_sys_di(input, false);
    if (effect == Effect::DrivesGoOff) {
      ASSERT_TRUE(cell.run_until([] { return !io_read_sys_do(kSysDoEnabled); }, 1));
    }
    cell.run_for(0.02);
    const bool burns = effect == Effect::None;
    EXPECT_EQ(cell.arc() || cell.gas(), burns);
    EXPECT_EQ(aw_get_info().arc_on, burns);
  }
}

TEST(Seam, DryRunsAndStepsSwitchNothingOn) {
  WeldingCell cell;
  bool switched = false;
  cell.every(0.004, [&] { switched |= cell.arc() || cell.gas() || io_read_ext_do(kRetractOutput); });
  open_lines(cell, straight_seam(cell));
  ASSERT_TRUE(se_step_fwd());
  EXPECT_EQ(await_task(cell), paused_at(2));

  aw_set_param_int(kAwWeldingEnabled, 0);
  EXPECT_EQ(run_program(cell, straight_seam(cell)), ran_to_end());
  EXPECT_THAT(cell.bead, Contains(Field(&WeldingCell::Sample::current, 180)));
  EXPECT_FALSE(switched);
}

TEST(Seam, IgnitionIsRetriedThenFailsAndCanBeTakenUp) {
  WeldingCell cell;
  cell.arc_fails = true;
  EXPECT_EQ(run_program(cell, straight_seam(cell)),
            failed_at(1, {kIgnitionRetried, kIgnitionRetried, kIgnitionFailed}));
  EXPECT_TRUE(cell.all_off());

  cell.arc_fails = false;
  cell.log().clear();
  start_task(cell);
  EXPECT_EQ(await_task(cell), ran_to_end());
  EXPECT_THAT(cell.stretches(), ElementsAre(Spans(0, 40)));
}

TEST(Seam, AnArcThatStaysOnIsAnErrorAndAFlickerIsNone) {
  WeldingCell cell;
  cell.change_welder([](auto& welder) { welder.arcoff_timeout = 1000; });
  cell.start(straight_seam(cell));
  cell.run_to_x(10);
  cell.arc_fails = true;
  cell.run_for(0.15);
  cell.arc_fails = false;
  cell.run_to(Crater);
  cell.arc_sticks = true;
  EXPECT_EQ(await_task(cell), failed_at(3, {205043}));
  EXPECT_TRUE(cell.all_off());
  cell.log().clear();
  start_task(cell);
  EXPECT_EQ(await_task(cell), ran_to_end());
}

TEST(Seam, GasGoesOffWhenItsFlowIsInterrupted) {
  for (const aw_arc_state flow : {PreFlow, PostFlow}) {
    WeldingCell cell;
    cell.start(straight_seam(cell));
    cell.run_to(flow);
    se_pause();
    EXPECT_TRUE(cell.all_off());
    start_task(cell);
    EXPECT_EQ(await_task(cell), ran_to_end());

    // So late in the flow that the sequence goes on to its next state before the program has stopped.
    cell.start(straight_seam(cell));
    cell.run_to(flow);
    cell.run_for(0.27);
    cell.bead.clear();
    io_write_sys_di(kSysDiAutoStop, false);
    EXPECT_TRUE(cell.all_off());
    cell.run_for(1);
    EXPECT_THAT(cell.stretches(), IsEmpty());
  }
}

TEST(Restart, RetracesEarlierLinesAndArcsAndKeepsToThePath) {
  WeldingCell cell;
  cell.change_options([](auto& options) { options.restart_dis = 60; });
  cell.start({"ARCON ID=1", "MOVL LP[1] V=40 Z=0", "MOVC LP[2] V=40 Z=0", "MOVC LP[3] V=40 Z=0", "MOVL LP[4] V=40 Z=0",
              "ARCOFF", cell.point(1, 40), cell.point(2, 55, 15), cell.point(3, 70), cell.point(4, 110)});
  cell.run_to_x(72);
  cell.lose_arc();
  cell.run_to(Welding);
  cell.run_to_x(55);  // Once more, now in the middle of the arc and with moves that were replayed.
  cell.change_options([](auto& options) { options.restart_dis = 20; });
  cell.lose_arc();
  EXPECT_EQ(await_task(cell), (ProgramEnd{.errors = {kRestarting, kRestarting}}));

  // Each loss counts 8 mm later. Half the circle is 47.1 mm, and its middle 23.6 mm from its start.
  const double second_start = 55 - 15 * std::cos((23.6 + 8 - 20) / 15);
  EXPECT_THAT(cell.stretches(), ElementsAre(Spans(0, 72, 0.5), Spans(37.1, 55, 2.5), Spans(second_start, 110, 2.5)));
  const auto off_path = [](double x, double y) { return x < 40 || x > 70 ? y : std::hypot(x - 55, y) - 15; };
  EXPECT_LT(worst(cell, std::mem_fn(&WeldingCell::Sample::burning), off_path), 0.1);
  EXPECT_LT(worst(cell, always, off_path), 2);  // From where it came to rest, the robot returns along a chord.
}

// Moves that are commanded but have not started must not hide the rest of the one that has.
TEST(Restart, WithoutBackOffAPauseLosesNothingOfTheSeam) {
  WeldingCell cell;
  cell.change_options([](auto& options) { options = {.check_exting = 1}; });
  cell.start({"WVON WEV=1", "ARCON ID=1", "MOVL LP[1] V=20 Z=1", "MOVC LP[2] V=20 Z=1", "MOVC LP[3] V=20 Z=0", "ARCOFF",
              "WVOFF", "MOVL LP[4] V=50 Z=0", cell.point(1, 30), cell.point(2, 45, 15), cell.point(3, 60),
              cell.point(4, 120)});
  for (const double x : {10, 27, 45, 90}) {
    cell.run_to_x(x);
    se_pause();
    cell.run_for(0.1);
    start_task(cell);
  }
  EXPECT_EQ(await_task(cell), ran_to_end()) << cell.log().dump();
  const auto stretches = cell.stretches();
  ASSERT_EQ(stretches.size(), 4U);
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(stretches[i].first, stretches[i - 1].second, 1);
  const auto off_path = [](double x, double y) { return x < 30 || x > 60 ? y : std::hypot(x - 45, y) - 15; };
  EXPECT_LT(worst(cell, always, off_path), 2.3);
  EXPECT_NEAR(cell.now().x, 120, 0.01);
}

TEST(Restart, WithoutOneALostArcStopsTheProgramWhichResumesWhereItWasLost) {
  WeldingCell cell;
  cell.change_options([](auto& options) { options.restart_enabled = 0; });
  cell.start({"ARCON ID=1", "MOVL LP[1] V=20 Z=0", "MOVDONE", "ARCOFF", cell.point(1, 40)});
  cell.run_to_x(35);
  cell.lose_arc();
  EXPECT_THAT(await_task(cell).errors, ElementsAre(kArcLost));
  EXPECT_TRUE(cell.all_off());
  cell.log().clear();
  start_task(cell);
  EXPECT_EQ(await_task(cell), ran_to_end());
  EXPECT_THAT(cell.stretches(), ElementsAre(Spans(0, 35, 0.3), Spans(39.3, 40, 0.7)));
}

TEST(Restart, SurvivesAPauseInEachOfItsStates) {
  for (const aw_arc_state state : {RestartStop, RestartSettle, RestartRetract, Ignite, ArcOn, RestartForward}) {
    SCOPED_TRACE(int(state));
    WeldingCell cell;
    cell.change_options([](auto& options) { options.restart_dis = 15; });
    cell.start({"ARCON ID=1", "MOVL LP[1] V=20 Z=0", "MOVL LP[2] V=20 Z=0", "ARCOFF", cell.point(1, 20),
                cell.point(2, 40, 20)});
    cell.run_to_x(22);
    cell.arc_fails = true;
    cell.run_to(RestartStop);
    cell.arc_fails = false;
    cell.run_to(state);
    se_pause();
    EXPECT_TRUE(cell.all_off());
    start_task(cell);
    EXPECT_EQ(await_task(cell), (ProgramEnd{.errors = {kRestarting}}));
    EXPECT_THAT(cell.stretches().back(), Spans(12, 40, 1.5));
    EXPECT_LT(worst(cell, always, [](double x, double y) { return y - std::max(x - 20, 0.0); }), 0.1);
  }
}

TEST(Restart, KnowsWhereMovesStartAfterAJointMoveAndFinishesATurnOfTheTable) {
  WeldingCell cell({}, {.ext_axes = 1});
  cell.change_options([](auto& options) { options.restart_dis = 10; });
  std::string here = "$LP[1]=[[";
  for (const double joint : cell.joints().robot) here += std::to_string(to_degrees(joint)) + ",";
  here.back() = ']';
  cell.start({"ARCON ID=1", "ABSJ LP[1] VJ=10 ZJ=0", "MOVL LP[2] V=20 Z=0", "MOVL LP[3] V=20 Z=0", "ARCOFF",
              here + ",[0,0,0,0,0,0],[0,0,0],0,0,1,0]", cell.point(2, 40), cell.point(3, 40, 0, 90)});
  cell.run_to_x(15);
  cell.lose_arc();
  ASSERT_TRUE(cell.run_until([&] { return cell.joints().ext[0] > from_degrees(20); })) << cell.log().dump();
  se_pause();
  ASSERT_LT(cell.joints().ext[0], from_degrees(80));
  start_task(cell);
  EXPECT_EQ(await_task(cell), (ProgramEnd{.errors = {kRestarting}}));
  EXPECT_THAT(cell.stretches()[1], Spans(10, 40, 1));
  EXPECT_NEAR(to_degrees(cell.joints().ext[0]), 90, 0.01);
  EXPECT_LT(worst(cell, always, sideways), 0.1);
}

TEST(Restart, AllocatesNothingInTheRealTimeCycle) {
  WeldingCell cell;
  cell.start(straight_seam(cell));
  cell.run_to_x(10);
  cell.arc_fails = true;
  std::size_t allocations = 0;
  cell.every(0.001, [&] {  // More often than the controller's own pass, so it is this one that does the work.
    const AllocationCounter counter;
    aw_loop();
    allocations += counter.count();
  });
  cell.run_to(Ignite);
  cell.arc_fails = false;
  cell.run_to(Crater);
  EXPECT_EQ(allocations, 0U);
}

TEST(ArcChanges, ApplyToTheNextMoveAtOnceOrAsRamps) {
  WeldingCell cell;
  cell.start({"ARCON ID=1", "MOVL LP[1] V=20 Z=1", "ARCSET AC=200 AV=24", "MOVL LP[2] V=20 Z=1",
              "ARCCTS AC=300 AV=30 DIS=10", "ARCCTE AC=100 AV=15 DIS=20", "MOVL LP[3] V=20 Z=1",
              "ARCCTS AC=200 AV=20 DIS=0", "MOVL LP[4] V=20 Z=0", "ARCOFF", cell.point(1, 20), cell.point(2, 40),
              cell.point(3, 80), cell.point(4, 120)});
  EXPECT_EQ(await_task(cell), ran_to_end());
  for (const auto& [x, current] : {std::pair(15, 180), {25, 200}, {45, 250}, {55, 300}, {70, 200}, {100, 150}}) {
    EXPECT_NEAR(cell.current_at(x), current, 12) << x;
  }
}

TEST(ArcChanges, AJobModeWelderGetsJobsAndNoRamps) {
  WeldingCell cell({"", aw_comm_type::Can, aw_protocol::Aotai});
  cell.change_welder([](auto& welder) { welder.work_mode = aw_work_mode::Job; });
  cell.start(
      {"ARCON ID=1", "ARCJOB JOB=5", "ARCCTS AC=300 AV=30 DIS=0", "MOVL LP[1] V=20 Z=0", "ARCOFF", cell.point(1, 20)});
  EXPECT_EQ(await_task(cell), ran_to_end());
  EXPECT_THAT(cell.can->take_frames(),
              Contains(Field(&CanWelderPeer::Frame::data, ElementsAre(0x0B, 0, 5, 0, 180, 0, 22, 0))));
  EXPECT_EQ(cell.current_at(15), 180);
  EXPECT_EQ(cell.now().current, 80);  // The zeros of the end are held back too.
}

TEST(Stitches, SpotsAndSegmentsAreCutFromTheMove) {
  WeldingCell cell;
  cell.start({"SPOTON ID=1 T=200 GAP=30", "MOVL LP[1] V=200 Z=5", "SPOTOFF", "SPOT ID=1 T=0", cell.point(1, 100)});
  EXPECT_EQ(await_task(cell), ran_to_end());
  EXPECT_THAT(cell.stretches(), ElementsAre(Spans(0, 0), Spans(30, 30), Spans(60, 60), Spans(90, 90), Spans(100, 100)));

  // With a pause in a gap, and a loss of the arc in a segment.
  cell.start({"SEGON ID=1 SEG=20 GAP=10 VW=20", "MOVL LP[1] V=50 Z=0", "SEGOFF", cell.point(1, 200)});
  cell.run_to_x(123);
  se_pause();
  start_task(cell);
  cell.run_to_x(170);
  cell.lose_arc();
  EXPECT_EQ(await_task(cell), (ProgramEnd{.errors = {kRestarting}}));
  EXPECT_THAT(cell.stretches(),
              ElementsAre(Spans(100, 120), Spans(130, 150), Spans(160, 170, 0.3), Spans(170, 180, 1), Spans(190, 200)));
}

TEST(Stitches, FollowAnArcAndEndOnAMoveWithoutTravel) {
  WeldingCell cell;
  cell.start({"MOVL LP[3] V=200 Z=0", "SPOTON ID=1 T=1 GAP=15.708", "MOVC LP[1] V=200 Z=0", "MOVC LP[2] V=200 Z=0",
              "MOVL LP[2] V=200 Z=0", "SPOTOFF", cell.point(1, 20, 20), cell.point(2, 40), cell.point(3, 0)});
  EXPECT_EQ(await_task(cell), ran_to_end());
  EXPECT_THAT(cell.stretches(),
              ElementsAre(Spans(0, 0), Spans(5.86, 5.86), Spans(20, 20), Spans(34.14, 34.14), Spans(40, 40)));
  EXPECT_LT(worst(cell, always, [](double x, double y) { return std::hypot(x - 20, y) - 20; }), 0.1);
}

TEST(WeldingInstructions, RefuseWhatTheyCannotDo) {
  WeldingCell cell;
  // A block must be closed before its program may start.
  const auto run = [&](Lines lines) {
    const std::string name = lines[0].substr(0, lines[0].find(' '));
    if (name.ends_with("ON")) lines.push_back(name.substr(0, name.size() - 1) + "FF");
    lines.push_back("$LP[1]=[[0,0,0,0,90,0],[0,0,0,0,0,0],[0,0,0],0,0,1,0]");
    return run_program(cell, lines);
  };
  const std::pair<Lines, ProgramEnd> kCases[] = {
      {{"JUMP *off", "ARCON ID=1", "*off", "ARCOFF"}, failed_at(4, {205035})},
      {{"*on", "ARCON ID=1 AC=100 AV=20", "JUMP *on", "ARCOFF"}, failed_at(2, {205032})},
      {{"ARCJOB"}, failed_at(1)},
      {{"ARCON ID=0"}, failed_at(1, {205033})},
      {{"SPOT ID=33 T=1"}, failed_at(1, {205033})},
      {{"WVON WEV=33"}, failed_at(1, {205041})},
      {{"ARCON ID=1", "MOVJ LP[1] VJ=1 ZJ=0"}, failed_at(2, {136})},
      {{"SPOTON ID=1 T=1 GAP=1", "ABSJ LP[1] VJ=1 ZJ=0"}, failed_at(2)},
  };
  for (const auto& [lines, end] : kCases) {
    EXPECT_EQ(run(lines), end) << lines[0];
    EXPECT_TRUE(cell.all_off());
  }

  const std::pair<const char*, int> kBadOperands[] = {
      {"ARCON ID=3 AC=x AV=20", 2},        {"ARCSET AC=1 V=2", 2},
      {"ARCCTE AC=1 AV=2 DIS=x", 3},       {"SPOTON ID=1 T=1 GAP=0", 3},
      {"SEGON ID=1 SEG=-1 GAP=5 VW=5", 2}, {"SEGON ID=1 SEG=0 GAP=0 VW=5", 3},
      {"SEGON ID=1 SEG=9 GAP=-1 VW=5", 3}, {"SEGON ID=1 SEG=9 GAP=0 VW=0", 4}};
  for (const auto& [line, position] : kBadOperands) {
    EXPECT_EQ(run({line}), failed_at(1, {82})) << line;
    EXPECT_THAT(cell.log().text_of(108082), HasSubstr(std::to_string(position))) << line;
  }
}

TEST(ExampleCell, WeldRunsAsItStandsAndWeldingStaysEnabledOverARestart) {
  SimCell cell;
  aw_set_param_int(kAwWeldingEnabled, 1);
  cell.run_for(1.1);
  cell.restart();
  int ignitions = 0;
  cell.every(0.01, [&, on = false]() mutable { ignitions += !std::exchange(on, io_read_ext_do(kArcOutput)) && on; });
  open_program(cell, "WELD");
  start_task(cell);
  EXPECT_EQ(await_task(cell), ran_to_end());
  EXPECT_EQ(cell.log().dump(LogLevel::Warning), "");
  EXPECT_EQ(ignitions, 4);
}

}  // namespace
}  // namespace tesmar::test
