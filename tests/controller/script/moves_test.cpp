// The motion instructions: where each one goes, and how it goes there.
#include <gmock/gmock.h>

#include "controller/devices/io/io.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/packages/conveyor/cnv_track.h"
#include "controller/script/engine/records.h"
#include "controller/script/instructions/conveyor_link.h"
#include "controller/script/instructions/motion/se_move.h"
#include "tests/controller/script/moves_fixture.h"

namespace tesmar::test {
namespace {

TEST(ExampleCell, TheDemoRunsToItsEnd) {
  SimCell cell;
  EXPECT_EQ(cell.log().errors(), "");
  int beads = 0, flashes = 0;
  cell.every(0.01, [&, gun = false, lamp = false]() mutable {
    beads += !std::exchange(gun, io_read_ext_do(0)) && gun;
    flashes += !std::exchange(lamp, io_read_ext_do(1)) && lamp;
  });
  mot_set_vel_scale(1);
  open_program(cell, "DEMO_LAMP", 1);
  start_task(cell, 1);
  open_program(cell, "DEMO");
  start_task(cell);
  EXPECT_EQ(await_task(cell), ran_to_end()) << cell.log().dump(LogLevel::Warning);
  EXPECT_EQ(global_value("I[1]"), 3);
  EXPECT_EQ(beads, 3);
  EXPECT_GT(flashes, beads);
  EXPECT_FALSE(io_read_ext_do(0));
}

TEST(ExampleCell, TheConveyorProgramPicksThreePartsOffTheBelt) {
  SimCell cell;
  int grips = 0;
  cell.every(0.01, [&, closed = false]() mutable { grips += !std::exchange(closed, io_read_ext_do(20)) && closed; });
  mot_set_vel_scale(1);
  open_program(cell, "CONVEYOR");
  start_task(cell);
  EXPECT_EQ(await_task(cell), ran_to_end()) << cell.log().dump(LogLevel::Warning);
  EXPECT_EQ(grips, 3);
  EXPECT_EQ(cnvtrack_get_info(0).in_list, 0);
}

TEST_F(Moves, EachInstructionEndsWhereItShould) {
  se_data_set_P(6, {{10, 0, -20}});
  se_data_set_P(7, joint_point({90}));
  se_data_set_P(8, {{0, 0, 30, 0, 0, 90}});
  se_data_set_TOOL(2, {{0, 0, 50}});
  se_data_set_USER(1, {{0, 0, -100, 0, 0, 90}});
  const std::string to_p1 = "MOVL P[1] V=1000 Z=0";
  const std::pair<Lines, Mm> rows[] = {
      {{"ABSJ P[5] VJ=100 ZJ=0"}, {790, 0, 1080}},
      {{"MOVJ P[2] VJ=100 ZJ=0"}, kP2},
      {{"MOVL P[5] V=1000 Z=0 FOO=1"}, {790, 0, 1080}},
      {{"MOVL [[700,10,800,180,0,180],[0,0,0,0,0,0],[0,0,0],0,0,0,0] V=1000 Z=0"}, {700, 10, 800}},
      {{"IMOV P[7] V=1000 Z=0", "IMOV P[7] V=1000 Z=0"}, kP1 + Mm{20, 0, -40}},
      {{"IMOV P[8] VJ=100 ZJ=0"}, {0, 700, 900}},
      {{"CHANGEUF USER=2", "IMOV P[7] V=1000 Z=0"}, kP1 + Mm{0, 10, -20}},
      {{"CHANGETF TOOL=3", to_p1}, kP1 + Mm{0, 0, 50}},
      {{"CHANGETF TOOL=3", "CHANGETF TOOL=0", to_p1}, kP1},
      {{"CHANGEUF USER=2", "MOVJ P[1] VJ=100 ZJ=0"}, {0, 700, 800}},
      {{to_p1 + " TOFFSET=P[7]"}, kP1 + Mm{-10, 0, 20}},
      {{to_p1 + " UOFFSET=P[7]"}, kP1 + Mm{10, 0, -20}},
      {{"SFTON X=10", to_p1}, kP1 + Mm{10, 0, 0}},
      {{"SFTON X=10", "SFTOFF", to_p1}, kP1},
      {{"SFTON X=10", "MOVJ P[5] VJ=100 ZJ=0"}, {790, 0, 1080}},
      {{"SFTON TF Z=10", to_p1}, kP1 + Mm{0, 0, -10}},
      {{"SFTON RZ=90", "MOVJ P[1] VJ=100 ZJ=0"}, {0, 700, 900}},
      {{"SFTON RZ=90 Z=5 RTCP", to_p1}, kP1 + Mm{0, 0, 5}},
      {{"CHANGEUF USER=2", "SFTON X=10 UF", "MOVJ P[1] VJ=100 ZJ=0"}, {0, 710, 800}},
      {{"CHANGEUF USER=2", "SFTON X=10 GF", "MOVJ P[1] VJ=100 ZJ=0"}, {10, 700, 800}},
      {{"CHANGEUF USER=2", "SFTON RZ=-90 RF", "MOVJ P[1] VJ=100 ZJ=0"}, {700, 0, 800}},
      {{"MOVUNIT ROB=0 EXT=1 BASE=1", "MOVL P[2] V=1000 Z=0"}, kP1},
  };
  for (const auto& [lines, end] : rows) {
    SCOPED_TRACE(testing::PrintToString(lines));
    go_to_P1();
    EXPECT_EQ(run(lines), ran_to_end());
    EXPECT_LT(away_from(end), kOnTarget);
  }
}

class FaultyMoves : public Moves {
 protected:
  FaultyMoves() {
    se_data_set_D(0, NAN);
    se_data_set_P(6, {.tool_index = 65});
    se_data_set_P(7, {.user_index = -1});
    se_data_set_P(8, {.is_joint = 2});
  }
};

/// A motion line that cannot be read says so whenever it is read: by the look-ahead of every motion line that has it
/// for a neighbour, by its own look-ahead, and then by its handler. Nothing moves on it.
TEST_F(FaultyMoves, EveryReadingOfAMotionLineReportsItsFault) {
  const std::string move = "MOVL P[3] V=100 Z=0 ";
  const std::pair<std::string, std::vector<int>> rows[] = {
      {"MOVL P[3] V=100", {}},       {"MOVL I[1] V=100 Z=0", {64}},   {"MOVL P[9] V=100 Z=0", {64}},
      {"MOVL P[7] V=100 Z=0", {65}}, {"MOVJ P[8] VJ=10 ZJ=0", {66}},  {"ABSJ P[3] VJ=10 ZJ=0", {185}},
      {move + "V=D[1]", {67}},       {move + "ZJ=x", {68}},           {move + "ACC=D[1]", {85}},
      {move + "LIMZ=", {85}},        {move + "VROT", {147}},          {move + "CTP=x", {96}},
      {move + "COORD=x", {69}},      {move + "COORD=0", {}},          {move + "COORD=7", {73}},
      {move + "UNTIL DI[3]", {70}},  {move + "UNTIL DI[0]=1", {70}},  {move + "UNTIL DO[1]=1", {70}},
      {move + "DOUT DO[5]", {86}},   {move + "DOUT R[1.17] 1", {86}}, {move + "AOUT DO[1] 1", {87}},
      {move + "EDIS=D[1]", {151}},   {move + "TOFFSET=I[1]", {}},
  };
  const auto reports = [](const std::vector<int>& error, int times) {
    std::vector<int> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), error.begin(), error.end());
    return all;
  };
  for (const auto& [line, error] : rows) {
    SCOPED_TRACE(line);
    EXPECT_EQ(run({line}), failed_at(1, reports(error, 2)));
    EXPECT_EQ(rig_.trace().moving_time(), 0);

    // The line before has it as its next, and fails only when it is reached; the two after have it as their
    // previous ones.
    EXPECT_EQ(run({"MOVJ P[2] VJ=100 ZJ=0", line, "MOVL P[3] V=500 Z=0", "MOVL P[4] V=500 Z=0"}),
              failed_at(2, reports(error, 3)));
    ASSERT_TRUE(se_set_pointer(2));
    start_task(rig_);
    const ProgramEnd end = await_task(rig_);
    EXPECT_EQ(end.kind, ProgramEnd::Kind::RanToEnd);
    EXPECT_EQ(end.errors, reports(error, 5));
    EXPECT_LT(away_from(kP4), kOnTarget);
  }

  // A spline line reads two lines ahead.
  EXPECT_EQ(run({"MOVJ P[1] VJ=100 ZJ=0", "MOVS P[2] V=500 Z=0", "MOVS P[3] V=500 Z=0", "MOVS P[4] V=500 Z=0 COORD=7"}),
            failed_at(4, {73, 73, 73, 73}));
}

TEST_F(FaultyMoves, OtherMotionInstructionsRefuseWhatTheyCannotUse) {
  const std::pair<std::string, std::vector<int>> rows[] = {
      {"SFTON", {}},
      {"SFTON X=1 Y=abc", {82}},
      {"CHANGETF 3", {82}},
      {"CHANGEUF USER=65", {195}},
      {"MOVLOAD LOAD[65]", {82}},
      {"MOVUNIT ROB=1 EXT=1", {}},
      {"MOVUNIT ROB=1 BASE=1 EXT=1", {82}},
      {"COLSUP YES LEVEL=50", {60}},
      {"COLSUP OFF 50", {82}},
      {"SETTRQLMT 1 2 3 4 x 6", {82}},
      {"MSHIFT P[1] P[2] Y=D[2]", {82}},
      {"MSHIFT P[1] P[5]", {65, 82}},
      {"SYSTART ID=5", {97}},
      {"SYEND ID=0", {98}},
      {"SYRESET ID=0", {99}},
      {"SYSTART 1", {82}},
      {"SYGETDATA P[20] EXT=D[2]", {60}},
      {"SYGETDATA P[20] EXT=I[1] TOOL[65]", {82}},
      {"SYGETDATA I[1] EXT=I[1]", {82}},
  };
  for (const auto& [line, errors] : rows) {
    EXPECT_EQ(run({line}), failed_at(1, errors)) << line;
    EXPECT_EQ(rig_.trace().moving_time(), 0) << line;
  }
}

TEST_F(Moves, AFailedMoveIsMadeOnceItsFaultIsMended) {
  se_data_set_D(0, NAN);
  EXPECT_EQ(run({"MOVJ P[1] VJ=100 ZJ=0", "MOVL P[2] V=D[1] Z=0"}), failed_at(2, {67, 67, 67}));
  se_data_set_D(0, 500);
  start_task(rig_);
  await_task(rig_);
  EXPECT_LT(missed(kP1), kOnPath);
  EXPECT_LT(away_from(kP2), kOnTarget);
}

TEST_F(Moves, ConsecutiveArcLinesMakeACircle) {
  go_to_P1();
  const std::string start = "MOVL P[1] V=200 Z=0";
  EXPECT_EQ(run({start, "MOVC P[2] V=200 Z=0", "// between", "I[1] = 1", "MOVC P[3] V=200 Z=0", "MOVC P[4] V=200 Z=0",
                 "MOVC P[1] V=200 Z=0"}),
            ran_to_end());
  EXPECT_LT(off_circle(), kOnPath);
  EXPECT_LT(std::max({missed(kP2), missed(kP3), missed(kP4)}), kOnPath);
  EXPECT_NEAR(top_speed(), 200, 4);

  // FPT ends the arc, so that the next two lines may bend the other way.
  se_data_set_P(6, tool_down_at({950, -50, 900}));
  se_data_set_P(7, tool_down_at({1000, 0, 900}));
  run({start, "MOVC P[2] V=200 Z=0", "MOVC P[3] V=200 Z=0 FPT", "MOVC P[7] V=200 Z=0", "MOVC P[8] V=200 Z=0"});
  EXPECT_LT(missed(Mm{950, 0, 900} + Mm{-1, -1, 0} * (50 / std::sqrt(2))), kOnPath);

  const Mm chord_middle = (kP1 + kP2) / 2;
  for (const Lines& rest :
       {Lines{"MOVL P[3] V=200 Z=0"}, Lines{"SFTOFF", "MOVC P[3] V=200 Z=0"}, Lines{"MOVC P[2] V=200 Z=0"}}) {
    Lines lines = {start, "MOVC P[2] V=200 Z=0"};
    lines.insert(lines.end(), rest.begin(), rest.end());
    EXPECT_EQ(run(lines), ran_to_end());
    EXPECT_LT(missed(chord_middle), kOnPath) << "no circle, so a straight line: " << rest[0];
  }
}

TEST_F(Moves, AnArcUnderAStationaryToolIsStillAnArc) {
  // The robot carries the work, so a target is the pose of the fixed tool as the work sees it.
  const rpc_se_pose tool{800, 0, 800, 180, 0, 180};
  se_data_set_TOOL(0, {tool, 1});
  const mot_frames frames{{}, to_frame(tool), mot_path_type_enum::FixedTool};
  int index = 0;
  for (const Mm& flange : {kP1, kP2, kP3}) {
    rpc_se_point point{.tool_index = 1};
    set_pose(point,
             to_se_pose(mot_get_rob_target_by_tool0(to_frame(pose_of(tool_down_at(flange))), rig_.joints(), frames)));
    se_data_set_P(10 + index++, point);
  }
  go_to_P1();
  EXPECT_EQ(run({"MOVL P[11] V=200 Z=0", "MOVC P[12] V=200 Z=0", "MOVC P[13] V=200 Z=0"}), ran_to_end());
  EXPECT_LT(off_circle(), kOnPath);
  EXPECT_LT(away_from(kP3), kOnTarget);
}

TEST_F(Moves, SplineLinesPassThroughTheirPointsInOneCurve) {
  se_data_set_P(6, tool_down_at({700, -200, 850}));
  se_data_set_P(7, tool_down_at({600, -100, 800}));
  const Lines all = {"MOVL P[1] V=200 Z=0", "MOVS P[2] V=200 Z=0", "MOVS P[3] V=200 Z=0",
                     "MOVS P[4] V=200 Z=0", "MOVS P[7] V=200 Z=0", "MOVS P[8] V=200 Z=0"};
  const Mm points[] = {kP1, kP2, kP3, kP4, {700, -200, 850}, {600, -100, 800}};
  for (const int count : {3, 4, 6}) {
    go_to_P1();
    EXPECT_EQ(run({all.begin(), all.begin() + count}), ran_to_end());
    for (int i = 1; i < count; ++i) {
      EXPECT_LT(missed(points[i]), kOnPath) << i << " of " << count;
      EXPECT_GT(missed((points[i - 1] + points[i]) / 2), 3) << "a curve, not the chord: " << i << " of " << count;
    }
  }
}

TEST_F(Moves, AZoneRoundsTheCornerWhileThePointerRunsAhead) {
  go_to_P1();
  open_lines(rig_, {"MOVL P[2] V=100 Z=20", "MOVL P[3] V=100 Z=0", "MOVDONE", "I[1] = 1"});
  rig_.clear_trace();
  start_task(rig_);
  run_until_y_exceeds(90);
  EXPECT_GT(se_get_info().pp_ins, 0);
  ASSERT_TRUE(rig_.run_until([&] { return place().x > 850; }));
  EXPECT_EQ(se_get_info().rob_pp, 1);
  EXPECT_EQ(se_get_info().pp_ins, 2);
  EXPECT_EQ(await_task(rig_), ran_to_end());
  EXPECT_THAT(missed(kP2), testing::AllOf(testing::Gt(1), testing::Lt(20)));
}

TEST_F(Moves, AMoveSwitchesAnOutputOnItsWayAndEndsOnAnInput) {
  go_to_P1();
  double switched_at = 0;
  rig_.every(0.001, [&] {
    if (!io_read_ext_do(4)) switched_at = place().x;
    io_write_ext_di(19, place().y > 50);
  });
  EXPECT_EQ(run({"MOVL P[3] V=100 Z=0 DOUT DO[5] 1 EDIS=50", "MOVL P[2] V=50 Z=0 UNTIL DI[20]=ON"}), ran_to_end());
  EXPECT_NEAR(switched_at, 850, 5);
  EXPECT_NEAR(place().y, 57, 7);
}

TEST_F(Moves, MshiftMeasuresWhatSftonNeeds) {
  se_data_set_P(6, {{750, 20.5, 880, 180, 0, -150}});
  rpc_se_point home = joint_point({0, 0, 0, 0, 90, 0});
  home.tool_index = home.user_index = 1;
  se_data_set_P(7, home);
  EXPECT_EQ(run({"MSHIFT P[1] P[7] X=D[1] Y=D[2] Z=LD[3] RX=B[1] RY=LI[1] RZ=D[6]",
                 "SFTON X=D[1] Y=D[2] Z=LD[3] RZ=D[6] RTCP", "MOVL P[1] V=1000 Z=0", "MSHIFT P[1] P[8] X=D[7]"}),
            ran_to_end());
  EXPECT_TRUE(MATH64_Frame3Equal2(rig_.pose(), to_frame(pose_of(*se_data_get_P(6))), 1e-5));
  EXPECT_NEAR(global_value("D[7]"), 90, 1e-6) << "a joint point counts by its pose";
}

TEST(Offsets, CanBeTakenOffATargetAgain) {
  const MATH64_Frame3 taught = to_frame({700, 10, 900, 170, 5, 20}), tool = to_frame({1, 2, 3, 10, 20, 30}),
                      user = to_frame({4, 5, 6, 40, 50, 60});
  const MATH64_Frame3 in_tool = taught * tool;
  EXPECT_TRUE(MATH64_Frame3Equal(
      se_get_target_without_offset({in_tool.pos + user.pos, user.rot * in_tool.rot}, tool, user), taught));
}

struct Process {
  std::vector<mot_move_params> moves;
  mot_pose_target last_target;
  InsResult ready = InsResult::Done;
} g_process;

TEST_F(Moves, AWorkingProcessGetsTheMovesWithTheirOptions) {
  g_process = {};
  se_move_set_move_proxy({
      .is_working = [] { return true; },
      .is_ready_for_move = [] { return g_process.ready; },
      .movl = [](const mot_pose_target& target, const mot_frames&, const mot_move_params& params) -> mot_move_id {
        g_process.last_target = target;
        g_process.moves.push_back(params);
        return 1;
      },
  });
  se_reg_ins("CORRECT", [](InsCall&) {
    se_set_global_frame_offset({.z = 0.01});
    return InsResult::Done;
  });
  se_data_set_LOAD(63, {.mass = 2, .z = 50, .ixx = 1000});
  EXPECT_EQ(run({"MOVACC ACC=20", "MOVLOAD LOAD[64]",
                 "MOVL P[1] V=250 Z=5 VR=90 UNTIL SR[7.2]=1 AOUT AO[2] 500 STIME=100", "MOVLOAD LOAD[0]", "CORRECT",
                 "MOVUNIT ROB=1 EXT=0 BASE=1", "MOVL P[1] V=1 Z=0 ACC=300", "MOVJ P[1] VJ=1 ZJ=0"}),
            failed_at(8, {136}));
  ASSERT_EQ(g_process.moves.size(), 2U);
  const auto& [speed, zone, load, addin] = g_process.moves[0];
  EXPECT_EQ(std::tuple(speed, zone, addin.acc_ratio, addin.speed_lock), std::tuple(0.25, 0.005, 0.2, true));
  EXPECT_DOUBLE_EQ(addin.rot_speed, MATH_Pi / 2);
  EXPECT_EQ(load, (rob_load_data{2, {0, 0, 0.05}, MATH64_InertiaInit(0.001, 0, 0, 0, 0, 0)}));
  EXPECT_EQ(std::tuple(addin.until->kind, addin.until->index, addin.until->bit), std::tuple(mot_signal_kind::SR, 7, 2));
  EXPECT_EQ(std::tuple(addin.event->trigger, addin.event->offset, addin.event->output.index, addin.event->output.value),
            std::tuple(mot_trigger_type::StartTime, 0.1, 1, 500));
  EXPECT_EQ(std::tuple(g_process.moves[1].addin.acc_ratio, g_process.moves[1].load.mass), std::tuple(3, 0));
  EXPECT_NEAR(g_process.last_target.frame->pos.z, 0.91, 1e-9);
  EXPECT_TRUE(!g_process.last_target.ext && g_process.last_target.base);

  EXPECT_EQ(run({"IMOV P[1] V=1 Z=0"}), failed_at(1, {137}));
  g_process.ready = InsResult::Failed;
  EXPECT_EQ(run({"MOVL P[1] V=1 Z=0 NWAIT", "MOVL P[1] V=1 Z=0"}), failed_at(2));
  EXPECT_NEAR(g_process.last_target.frame->pos.z, 0.9, 1e-9) << "opening a program ends the correction";
}

class TrackedMoves : public Moves {
 protected:
  static constexpr double kBeltSpeed = 0.05;  // m/s

  TrackedMoves() {
    se_set_conveyor_link({.user_id = [](int conveyor) { return conveyor + 10; }});
    cnv_setup(1, {.active = true,
                  .is_virtual = true,
                  .vir_pulse_per_second = 5000,
                  .len_per_pulse = kBeltSpeed / 5000,
                  .track_end_pos = 1});
  }

  /// Starts the lines, which begin with SYSTART ID=2, from P[1], and gives the conveyor the target that they wait for.
  void start_from_P1(const Lines& lines) {
    go_to_P1();
    ASSERT_EQ(run_program(rig_, lines, kForegroundTask, 1).line, 1);
    cnv_tgt_list_add_tail(
        1, {.latch = cnv_get(1)->count, .offset = 0.01, .tag = 7, .pose = {0.1, 0.2}, .extra = {0, 0, MATH_Pi / 2}});
  }

  /// Where the tool is, on the belt.
  Mm on_belt() const { return place() - Mm{to_mm(mot_get_motion_info().track.conveyors[1].track_pos) - 20, 0, 0}; }
};

TEST_F(TrackedMoves, ArcsRideWithTheConveyor) {
  start_from_P1({"SYSTART ID=2", "SYGETDATA P[20] EXT=I[1] TOOL[3] POS=D[1]", "SYMOVL P[1] V=300 Z=0 CTP=20",
                 "SYMOVC P[2] V=300 Z=0 CTP=20", "SYMOVC P[3] V=300 Z=0 CTP=20", "MOVDONE", "SYEND ID=2"});

  // On the belt the path is the taught one.
  double nearest_to_p2 = kRadius, nearest_to_chord = kRadius;
  rig_.every(0.016, [&] {
    nearest_to_p2 = std::min(nearest_to_p2, distance(on_belt(), kP2));
    nearest_to_chord = std::min(nearest_to_chord, distance(on_belt(), (kP2 + kP3) / 2));
  });
  EXPECT_EQ(await_task(rig_), ran_to_end()) << rig_.log().dump();
  EXPECT_LT(nearest_to_p2, 3);
  EXPECT_GT(nearest_to_chord, 20);
  EXPECT_GT(place().x, kP3.x + 30);
  EXPECT_EQ(
      global_value("I[1] = 7 AND P[20.1] = 100 AND P[20.2] = 200 AND P[20.6] = 90 AND P[20.16] = 3 AND P[20.17] = 11"),
      1);
  EXPECT_NEAR(global_value("D[1]"), 10, 3);
}

TEST_F(TrackedMoves, SplinesRideWithTheConveyor) {
  start_from_P1({"SYSTART ID=2", "SYMOVL P[1] V=300 Z=0 CTP=20", "SYMOVS P[2] V=300 Z=0 CTP=20",
                 "SYMOVS P[3] V=300 Z=0 CTP=20", "SYMOVS P[4] V=300 Z=0 CTP=20", "MOVDONE", "SYEND ID=2"});

  double nearest_to_p3 = kRadius, nearest_to_chord = kRadius;
  rig_.every(0.016, [&] {
    nearest_to_p3 = std::min(nearest_to_p3, distance(on_belt(), kP3));
    nearest_to_chord = std::min(nearest_to_chord, distance(on_belt(), (kP2 + kP3) / 2));
  });
  EXPECT_EQ(await_task(rig_), ran_to_end()) << rig_.log().dump();
  EXPECT_LT(nearest_to_p3, 3);
  EXPECT_GT(nearest_to_chord, 3) << "a curve, not the chord";
}

class MovesWithTurntable : public Moves {
 protected:
  MovesWithTurntable() : Moves({.ext_axes = 1, .base_axes = true}) {}
};

TEST_F(MovesWithTurntable, ACoordinatedMoveKeepsTheToolOnTheTurningWork) {
  rpc_se_point turned = tool_down_at(kP4);
  turned.robot_values[5] = -90;
  turned.ext_axes[0] = 90;
  turned.base_axes[2] = 50;
  se_data_set_P(6, turned);
  go_to_P1();
  EXPECT_EQ(run({"MOVL P[7] V=100 Z=0 COORD=1"}), ran_to_end());
  EXPECT_LT(off_circle(), kOnPath);
  EXPECT_NEAR(rig_.joints().ext[0], MATH_Pi / 2, 1e-5);
  EXPECT_NEAR(rig_.joints().base[2], 0.05, 1e-5);
}

TEST(DoorMove, TravelsAtItsHeight) {
  MotionRig rig({.arm = Arm::Scara});
  se_data_set_P(0, joint_point({30, 60, -100, 0}));
  EXPECT_EQ(run_program(rig, {"JUMPJ P[1] VJ=50 ZJ=0 LIMZ=-40"}), ran_to_end());
  EXPECT_NEAR(rig.trace().peak([&](int i) { return rig.trace().joints(i).robot[2] + 0.1; }), 0.06, 0.002);
  EXPECT_NEAR(rig.joints().robot[0], from_degrees(30), 1e-5);
}

}  // namespace
}  // namespace tesmar::test
