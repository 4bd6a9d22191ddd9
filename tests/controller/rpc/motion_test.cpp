#include <gmock/gmock.h>

#include <bit>
#include <limits>
#include <numbers>

#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_config.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/platform/sim/bus.h"
#include "controller/script/engine/data.h"
#include "controller/script/engine/engine.h"
#include "controller/script/engine/files.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

using testing::DoubleNear;
using testing::HasSubstr;
using testing::Pointwise;
using Six = std::array<double, 6>;

constexpr int kMotionNotDisabled = 201015;
constexpr Six kPosture{0.1, 0.2, -0.1, 0.1, 1.0, 0.2};
constexpr double kReached = 2e-5;

// One user frame and one tool, as the wire and as the global data give them.
constexpr Six kUser{0.1, -0.2, 0.05, 0, 0, std::numbers::pi / 2}, kTool{0.01, 0, 0.12, 0, 0, 0};
constexpr int kUserIndex = 3, kToolIndex = 5;

MATH64_Frame3 frame_of(const Six& pose) { return mot_pose_to_frame(std::bit_cast<mot_pose>(pose)); }
Six pose_of(const MATH64_Frame3& frame) { return std::bit_cast<Six>(mot_frame_to_pose(frame)); }

/// Where the tool is in the user frame.
MATH64_Frame3 tool_pose(const mot_joints& joints = mot_get_motion_info().joints) {
  return mot_get_target_by_joint(joints, {frame_of(kUser), frame_of(kTool)});
}

MATH64_Frame3 shifted(MATH64_Frame3 frame, const MATH64_Vector3& by) { return {frame.pos + by, frame.rot}; }
MATH64_Frame3 turned_about_z(const MATH64_Frame3& frame, double angle) {
  return {frame.pos, MATH64_Rotation3RPY(0, 0, angle) * frame.rot};
}

/// Writes the frames of variant 1, 2 or 3 at `offset`, and returns where they end.
std::size_t put_frames(Payload& request, std::size_t offset, int variant) {
  if (variant == 2) {
    request.put(offset, std::array{kUserIndex, kToolIndex, -1});
    return offset + 16;
  }
  request.put(offset, kUser).put(offset + 48, kTool);
  return offset + 176;
}

class RpcMotion : public testing::Test {
 protected:
  RpcMotion() {
    se_data_set_USER(kUserIndex, {{100, -200, 50, 0, 0, 90}});
    se_data_set_TOOL(kToolIndex, {{10, 0, 120}});
  }

  void add_other_axes() { ASSERT_TRUE(RpcCell::add_other_axes()); }

  void go_to_posture() {
    ASSERT_TRUE(cell.make_ready());
    run(2009, Payload(404).put(8, kPosture).put(208, 1.0));
  }

  void run(int id, const Payload& request) {
    ASSERT_GT(cell.call(id, request).i64(), 0) << id << '\n' << cell.log().dump();
    ASSERT_TRUE(cell.run_until([] { return !mot_get_motion_info().busy; }));
    cell.run_for(0.3);
    ASSERT_EQ(cell.log().errors(), "") << id;
  }

  void expect_arrival(int id, const Payload& request, const MATH64_Frame3& target) {
    run(id, request);
    EXPECT_TRUE(MATH64_Frame3Equal2(tool_pose(), target, kReached))
        << id << " ended at " << testing::PrintToString(pose_of(tool_pose())) << ", not "
        << testing::PrintToString(pose_of(target));
  }

  static double axis(int slot) { return mot_get_motion_info().axes[slot].joint_pos; }

  RpcCell cell;
};

TEST_F(RpcMotion, WritingTheConfigurationBackChangesNothing) {
  const Payload cfg = cell.call(2047);
  ASSERT_EQ(cfg.size(), 5664);
  EXPECT_EQ(cell.call(2048, cfg).i64(), 1);
  EXPECT_TRUE(cell.log().has(201040));
  EXPECT_EQ(cell.call(2047), cfg);
  cell.restart();
  EXPECT_EQ(cell.call(2047), cfg);
}

TEST_F(RpcMotion, EveryPartOfTheConfigurationHasItsPlace) {
  Payload wire = cell.call(2047);
  wire.put(128 + 96, 0.25).put(768 + 136 + 56, 0.5).put(1584 + 24, 0.75).put(1680 + 32 + 28, 80.0F).put(1976, 1.5);
  wire.put(2024 + 40, 0.125).put(2416 + 40, 900.0).put(2496 + 128 + 24, 2.5).put(2496 + 768 + 48, 0.3).put(3564, 2);
  wire.put(3712 + 40, 310.0).put(3712 + 48, 0.4).put(3712 + 124, 9).put(3968 + 112, 2.0).put(3968 + 144, true);
  wire.put(3968 + 176, 1)
      .put(3968 + 180, 17)
      .put(4152 + 384 + 8, -0.6)
      .put(4152 + 480 + 192 + 48, std::array{20, 21, 1});
  wire.put(5656, true);
  ASSERT_EQ(cell.call(2048, wire).i64(), 1) << cell.log().dump();

  const auto& [robot, ext, base, motion, zones] = mot_get_cfg();
  EXPECT_EQ(std::tuple(robot.joints[1].home[7], robot.dynamics[1].reserved[0], robot.drag_go[1].vel_ratio,
                       robot.col_sup[1].load_ratio_limit, robot.vmax, robot.base.rz, robot.spring_J3.spr_k),
            std::tuple(0.25, 0.5, 0.75, 80, 1.5, 0.125, 900));
  EXPECT_EQ(std::tuple(ext.joints[1].vel_max, ext.coord[1].x, ext.sync[1]), std::tuple(2.5, 0.3, 2));
  EXPECT_EQ(std::tuple(base[1].joint.m_vel_max, base[1].joint.home[0], base[1].joint.node_id), std::tuple(310, 0.4, 9));
  EXPECT_EQ(std::tuple(motion.vel_ratio_with_jerk, motion.auto_adjust_rot_angle, motion.col_sup_path,
                       motion.enable_prog_run_di),
            std::tuple(2, true, true, 17));
  EXPECT_EQ(std::tuple(zones.joint[12].min, zones.cart[3].forbid_di, zones.cart[3].sync_do, zones.cart[3].enable,
                       zones.signal_mode),
            std::tuple(-0.6, 20, 21, true, true));
  EXPECT_EQ(cell.call(2047), wire);
}

TEST_F(RpcMotion, ZerosAndConfigurationThatCannotBeSavedLeaveInForceWhatWas) {
  const Payload first = Payload(120).put(8, 1.5), second = Payload(120).put(112, 2.5);
  EXPECT_EQ(cell.call(2050, first).i64(), 1);
  const Payload cfg = cell.call(2047);
  cell.files().block_saving("config/motor_zero.conf");
  cell.files().block_saving("config/motion.yml");
  EXPECT_EQ(cell.call(2050, second).i64(), 0);
  EXPECT_EQ(cell.call(2048, Payload(cfg).put(1976, 0.1)).i64(), 0);
  EXPECT_TRUE(cell.log().has(201042) && cell.log().has(201043) && cell.log().has(201041));
  EXPECT_FALSE(cell.log().has(201143)) << "what moves the robot is never kept in memory alone";
  EXPECT_EQ(cell.call(2049), first);
  EXPECT_EQ(cell.call(2047), cfg);
}

TEST_F(RpcMotion, TheSetUpCannotChangeWhileTheServosAreOn) {
  ASSERT_TRUE(cell.make_ready());
  const Payload cfg = cell.call(2047);
  EXPECT_EQ(cell.call(2048, Payload(cfg).put(1976, 0.1)).i64(), 0);
  EXPECT_EQ(cell.call(2050, Payload(120, 1)).i64(), 0);
  EXPECT_FALSE(cell.ask(2042, Payload(24, 1)));
  EXPECT_EQ(cell.log().count(kMotionNotDisabled), 3);
  EXPECT_EQ(cell.call(2047), cfg);
}

TEST_F(RpcMotion, TurnsAreClearedOnTheSelectedAxesOnly) {
  mot_cfg cfg = mot_get_cfg();
  cfg.base[2] = {true, cfg.robot.joints[5]};  // Base Z takes the sixth drive.
  cfg.robot.joints[5].node_id = 0;
  ASSERT_TRUE(mot_set_cfg(cfg));
  cell.run_for(0.1);
  cell.log().clear();

  cell.call(2042, Payload(24).put(1, true).put(8, true).put(16, true).put(18, true));
  cell.run_for(2);
  std::vector<std::string> outcomes;
  for (const sys_log_info_t& record : cell.log().records()) outcomes.emplace_back(record.text.view());
  EXPECT_THAT(outcomes, testing::UnorderedElementsAre(HasSubstr("slot 2 sub device 1 clear"),
                                                      HasSubstr("slot 6 sub device 1 clear")));
}

TEST_F(RpcMotion, TheStatusHasRecordsOnlyForTheAxesThatExist) {
  add_other_axes();
  go_to_posture();
  cell.call(2024, Payload(16).put(8, 0.4));
  const Payload status = cell.call(2020, Payload(8));
  ASSERT_EQ(status.size(), 2224);
  EXPECT_EQ(std::tuple(status.i32(0), status.i32(4), status.i32(20), status.i32(32), status.f64(64)),
            std::tuple(601, 1, 5, 1, 0.4));
  EXPECT_EQ((status.get<std::array<int, 6>>(40)), (std::array{6, 1, 0, 1, 0, 1}));

  const auto record = [](int slot) { return 120 + 136 * slot; };
  EXPECT_EQ(status.i32(record(4) + 4), 1);
  EXPECT_NEAR(status.f64(record(4) + 40), kPosture[4], kReached);
  EXPECT_EQ(status.f64(record(4) + 80), mot_get_motion_info().axes[4].fbk_motor_pos);
  EXPECT_GT(status.get<float>(record(4) + 96), 0);
  EXPECT_EQ(status.bytes.substr(record(7), 5 * 136), std::string(5 * 136, 0));
  EXPECT_EQ(std::pair(status.i32(record(6) + 36), status.i32(record(14) + 36)), std::pair(0, 1));
}

TEST_F(RpcMotion, ADriveFaultIsReportedExplainedAndCleared) {
  platform::sim::bus::inject_drive_fault(3, 0x2310);
  cell.run_for(0.2);
  Payload status = cell.call(2020, Payload(8));
  EXPECT_EQ(std::tuple(status.i32(20), status.i32(24), status.i32(120 + 2 * 136 + 20)), std::tuple(0, 2003, 0x2310));
  EXPECT_EQ(cell.call(2052, Payload(16).put(0, 1).put(4, 0x7FFF)), Payload(512));

  for (const int recover : {2031, 2033}) {
    EXPECT_EQ(cell.call(recover, Payload(8)).i64(), 1);
    cell.run_for(0.5);
  }
  EXPECT_EQ(cell.call(2020, Payload(8)).i32(20), MOT_STATE_DISABLE);
}

TEST_F(RpcMotion, EveryVariantOfEveryCartesianMoveArrives) {
  go_to_posture();
  const MATH64_Frame3 start = tool_pose();
  const MATH64_Frame3 aside = shifted(start, {0.04, 0, 0});
  const struct {
    int variant, point, line, circle, circle_plus, rotation;
    std::size_t extra;  // The payload's size over that of variant 2.
  } kVariants[] = {{1, 2010, 2011, 2012, 2013, 2014, 160},
                   {2, 2069, 2077, 2079, 2081, 2083, 0},
                   {3, 2076, 2078, 2080, 2082, 2084, 176}};
  for (const auto& [variant, point, line, circle, circle_plus, rotation, extra] : kVariants) {
    const auto move = [&](std::size_t size, std::size_t frames_at) {
      Payload request(size + extra);
      return request.put(put_frames(request, frames_at, variant), 0.3);
    };
    expect_arrival(point, move(352, 56).put(8, pose_of(aside)), aside);
    expect_arrival(line, move(344, 56).put(8, pose_of(start)), start);
    expect_arrival(circle, move(472, 104).put(8, pose_of(shifted(start, {0.02, 0.02, 0}))).put(56, pose_of(aside)),
                   aside);
    const MATH64_Vector3 centre = shifted(start, {0.02, 0.01, 0}).pos;
    expect_arrival(circle_plus, move(400, 176).put(8, centre).doubles(32, {0, 0, -1}).put(56, pose_of(start)), start);
    expect_arrival(rotation, move(384, 160).doubles(8, {0, 0, 1, 0.1}), start * frame_of({0, 0, 0, 0, 0, 0.1}));
  }
}

TEST_F(RpcMotion, EveryVariantOfEveryCartesianIncrementAndJogArrives) {
  go_to_posture();
  constexpr int kUserFrame = 2, kUserY = 10, kUserZ = 11;
  const struct {
    int variant, line, rotation;
    std::size_t size, step_at;
  } kIncrements[] = {{1, 2017, 2054, 512, 16}, {2, 2085, 2087, 352, 16}, {3, 2086, 2088, 520, 8}};
  for (const auto& [variant, line, rotation, size, step_at] : kIncrements) {
    Payload request = Payload(size).put(4, kUserFrame).put(step_at, 0.02);
    request.put(put_frames(request, step_at + 120, variant), 0.3);
    expect_arrival(line, request, shifted(tool_pose(), {0.02, 0, 0}));
    expect_arrival(rotation, request.put(step_at + 40, 0.05), turned_about_z(tool_pose(), 0.05));
  }

  for (const auto& [variant, line, size] : {std::tuple(1, 2006, 200), {2, 2067, 40}}) {
    Payload request(size);
    request.doubles(put_frames(request, 8, variant), {-0.01, 0.2});
    expect_arrival(line, request.put(4, kUserY), shifted(tool_pose(), {0, -0.01, 0}));
    expect_arrival(line + 1, request.put(4, kUserZ), turned_about_z(tool_pose(), -0.01));
  }
}

TEST_F(RpcMotion, SingleAxesAreJoggedAndMovedInTheirOwnGroup) {
  constexpr int kExt = 6, kBaseY = 13;
  add_other_axes();
  go_to_posture();
  const struct {
    int id;
    Payload request;
    int slot;
    double target;
  } kMoves[] = {
      {2005, Payload(104).put(4, 2).doubles(88, {0.05, 1}), 2, -0.05},
      {2016, Payload(408).put(8 + 16, -0.05).put(208, 1.0), 2, -0.1},
      {2004, Payload(112).doubles(96, {0.02, 1}), kExt, 0.02},
      {2061, Payload(112).put(4, 1).doubles(96, {-0.01, 1}), kBaseY, -0.01},
      {2008, Payload(360).put(4, 200).doubles(8, {0.3, 9}).put(64, 0.04).put(160, 1.0), kBaseY, 0.04},
      {2015, Payload(360).put(88, 1.0).put(104, -0.1), kExt, 0.2},
  };
  for (const auto& [id, request, slot, target] : kMoves) {
    run(id, request);
    EXPECT_NEAR(axis(slot), target, kReached) << id;
  }
  for (int joint = 0; joint < 6; ++joint) EXPECT_NEAR(axis(joint), kPosture[joint], kReached);

  // An axis that carries the user frame takes the tool along.
  run(2015, Payload(360).put(4, 101).put(88, 0.3).put(104, 0.05));
  EXPECT_NEAR(axis(0), kPosture[0] + 0.05, 1e-3);
}

TEST_F(RpcMotion, ContinuousJogsGoTheirWayUntilStopped) {
  constexpr int kExt = 6, kBaseY = 13, kUserY = 10, kUserZ = 11;
  add_other_axes();
  go_to_posture();
  const auto tcp = [](int direction, int variant, double speed) {
    Payload request(variant == 2 ? 32 : 192);
    return request.put(put_frames(request, 8, variant), speed).put(4, direction);
  };
  const auto yaw = [] { return pose_of(tool_pose())[5]; };
  const struct {
    int id;
    Payload request;
    std::function<double()> measure;
  } kJogs[] = {
      {2002, tcp(kUserY, 1, 0.02), [] { return tool_pose().pos.y; }},
      {2065, tcp(kUserZ, 2, 0.02), [] { return tool_pose().pos.z; }},
      {2003, tcp(kUserZ, 1, 0.05), yaw},
      {2066, tcp(kUserZ, 2, -0.05), [&] { return -yaw(); }},
      {2000, Payload(104).put(96, 0.5), [] { return axis(kExt); }},
      {2060, Payload(104).put(4, 1).put(96, 0.5), [] { return axis(kBaseY); }},
  };
  for (const auto& [id, request, measure] : kJogs) {
    ASSERT_EQ(cell.call(2019, Payload(8).put(4, 1)).i64(), 1) << "ready after the last stop";
    const double before = measure();
    for (int repeat = 0; repeat < 6; ++repeat) {
      ASSERT_GT(cell.call(id, request).i64(), 0) << id << '\n' << cell.log().dump();
      cell.run_for(0.05);
    }
    cell.call(2018, Payload(8).put(4, 1));
    ASSERT_TRUE(cell.run_until([] { return !mot_get_motion_info().busy; }));
    const double stopped = measure();
    EXPECT_GT(stopped, before + 1e-3) << id;
    cell.run_for(0.3);
    EXPECT_EQ(measure(), stopped) << id;
  }
}

TEST_F(RpcMotion, SwitchesReachTheMotionCore) {
  // Manual mode with the drives off, where the set-up pages use them.
  for (const int on : {0, 1}) {
    EXPECT_EQ(cell.call(2037, Payload(8).put(4, on)).i64(), 1);
    EXPECT_EQ(mot_get_motion_info().joint_limit_on, on == 1);
  }
  EXPECT_EQ(cell.call(2045, Payload(8)).i64(), 1);
  EXPECT_EQ(cell.call(2046, Payload(104).put(0, 5.0).put(72, 0.1)).i64(), 1);
  EXPECT_EQ(cell.call(2046, Payload(104).put(72, std::numeric_limits<double>::quiet_NaN())).i64(), 0);

  go_to_posture();
  EXPECT_EQ(cell.call(2037, Payload(8)).i64(), 0) << "not with the drives on";
  EXPECT_TRUE(mot_get_motion_info().joint_limit_on);
  const Payload servo = cell.call(2051, Payload(8).put(0, 4));
  EXPECT_EQ(servo.i64(0), 1);
  EXPECT_NEAR(servo.f64(8), mot_get_motion_info().axes[4].fbk_motor_pos, 1e-9);
  EXPECT_EQ(cell.call(2051, Payload(8).put(0, 99)), Payload(32));

  EXPECT_EQ(cell.call(2044, Payload(8)), Payload());
  cell.run_for(0.5);
  EXPECT_EQ(mot_get_motion_info().state, MOT_STATE_DISABLE);
}

TEST_F(RpcMotion, OptionsRideAlongWithAMove) {
  go_to_posture();
  constexpr std::size_t kOptions = 224;
  Payload move = Payload(408).put(8, kPosture).put(8, 0.4).put(208, 1.0).put(kOptions, std::int64_t{77} << 32);
  move.put(kOptions + 32, std::array{1, 1})
      .put(kOptions + 48, 1)
      .put<std::int16_t>(kOptions + 52, 20)
      .put(kOptions + 56, 1);
  run(2009, move);
  EXPECT_EQ(mot_get_motion_info().move.tag, std::int64_t{77} << 32);
  EXPECT_EQ(cell.call(1003, Payload(8).put(0, 20)).i32(), 1);
}

TEST_F(RpcMotion, ASearchEndsAtItsInput) {
  go_to_posture();
  const double start = mot_get_motion_info().flange.z;
  constexpr std::size_t kSearch = 272;  // Behind the load and the move's options.
  const Payload search =
      Payload(360).put<std::int16_t>(kSearch + 4, 30).put(kSearch + 8, 1).doubles(kSearch + 16, {0, 0, -1, 0.2, 0.02});
  ASSERT_GT(cell.call(2062, search).i64(), 0) << cell.log().dump();
  ASSERT_TRUE(cell.run_until([&] { return mot_get_motion_info().flange.z < start - 0.01; }));
  cell.call(1002, Payload(8).put(0, 30).put(4, 1));
  cell.run_for(3);
  EXPECT_TRUE(mot_get_motion_info().search.triggered);
  EXPECT_NEAR(mot_get_motion_info().flange.z, start - 0.01, 0.01);
}

TEST_F(RpcMotion, NothingMovesForABadIndexOrWhileAProgramRuns) {
  go_to_posture();
  EXPECT_FALSE(cell.ask(2065, Payload(32).put(16, 70).put(24, 0.1)));
  EXPECT_FALSE(cell.ask(2069, Payload(352).put(60, 64)));
  EXPECT_FALSE(cell.ask(2064, Payload(16).put(4, -2)));

  const int slot = se_file_new("wait");
  ASSERT_TRUE(se_file_insert_ins(slot, 0, "WAIT DI[100] = ON T=600000") && se_open_prog(slot) && se_resume())
      << cell.log().dump();
  EXPECT_EQ(cell.call(2001, Payload(96).put(88, 1.0)), Payload(8));
  EXPECT_EQ(cell.call(2009, Payload(408).put(208, 1.0)), Payload(8));
  EXPECT_EQ(cell.log().count(201006), 2);
  cell.run_for(0.5);
  EXPECT_NEAR(axis(0), kPosture[0], kReached);
}

TEST_F(RpcMotion, PositionsAndKinematicsAgreeInEveryVariant) {
  go_to_posture();
  const Six pose = pose_of(tool_pose());
  const auto near = [](const Six& expected) { return Pointwise(DoubleNear(kReached), expected); };
  const Payload position = cell.call(2064, Payload(16).put(4, kUserIndex).put(8, kToolIndex));
  const int configuration = position.i32(168);
  EXPECT_THAT(position.get<Six>(0), near(kPosture));
  EXPECT_THAT(position.get<Six>(48), near(pose));
  EXPECT_THAT(cell.call(2021, Payload(104).put(8, kUser).put(56, kTool)).get<Six>(48), near(pose));
  EXPECT_EQ(cell.call(2089, Payload(56).put(8, kPosture)).i64(), configuration);
  EXPECT_THAT(cell.call(2022, Payload(224).put(8, kPosture).put(56, kUser).put(104, kTool)).get<Six>(0), near(pose));

  const auto nearest = [&](std::size_t size, const Six& target) {
    return Payload(size).put(8, kPosture).put(56, target).put(104, kUser).put(152, kTool);
  };
  const auto inverse = [&](std::size_t size, const Six& target) {
    return Payload(size).put(4, configuration).put(16, target).put(64, kUser).put(112, kTool);
  };
  const Six inverted = cell.call(2075, Payload(120).put(8, kUser).put(56, kTool).put(104, 1)).get<Six>(48);
  EXPECT_THAT(inverted, near(pose_of(MATH64_Frame3Inverse(tool_pose()))));
  const std::pair<int, Payload> kQueries[] = {{2023, nearest(272, pose)},
                                              {2073, nearest(288, inverted).put(272, 2)},
                                              {2055, inverse(160, pose)},
                                              {2059, inverse(232, pose)},
                                              {2074, inverse(248, inverted).put(232, 1)}};
  for (const auto& [id, request] : kQueries) {
    const Payload solution = cell.call(id, request);
    EXPECT_EQ(solution.i64(), 1) << id;
    EXPECT_THAT(solution.get<Six>(8), near(kPosture)) << id;
  }
  EXPECT_EQ(cell.call(2055, inverse(160, {9})), Payload(56));
  EXPECT_NEAR(cell.call(2070, Payload(128).put(8, kPosture)).f64(0),
              kPosture[0] * mot_get_cfg().robot.joints[0].gear_ratio, 1e-9);
}

TEST_F(RpcMotion, TheOtherAxesFindTheirMotorZerosAsTheRobotsJointsDo) {
  add_other_axes();  // Both are set up as the robot's joint 1.
  const Payload half_turn = Payload(16).put(8, 1 << 15);
  const double robot = cell.call(2035, half_turn).f64();
  EXPECT_NE(robot, 0);
  EXPECT_EQ(cell.call(2036, half_turn).f64(), robot);
  EXPECT_EQ(cell.call(2058, Payload(16).put(4, 1).put(8, 1 << 15)).f64(), robot);
  EXPECT_EQ(cell.call(2058, half_turn), Payload(8)) << "the base has no X axis";
}

TEST_F(RpcMotion, CalibrationsReturnWhatTheTouchesWereMadeWith) {
  // Twelve touches of one point with the tool, by a robot whose joint 3 reads 0.01 too much.
  constexpr double kZeroError = 0.01;
  const mot_joints reference{make_col(kPosture, 6), {}, MATH64_ColInit1(3)};
  const MATH64_Frame3 touch = tool_pose(reference);
  Payload exact(584), skewed(584);
  for (int i = 0; i < 12; ++i) {
    const MATH64_Frame3 tilted{
        touch.pos, touch.rot * MATH64_Rotation3RPY(0.4 * std::sin(i * 2.1), 0.4 * std::cos(i * 1.3), 0.15 * i - 0.8)};
    const auto joints = mot_get_joint_by_target(tilted, reference, {frame_of(kUser), frame_of(kTool)});
    ASSERT_TRUE(joints) << i;
    for (int j = 0; j < 6; ++j) {
      exact.put(8 + 48 * i + 8 * j, (*joints)[j]);
      skewed.put(8 + 48 * i + 8 * j, (*joints)[j] + (j == 2 ? kZeroError : 0));
    }
  }
  const auto expect_tool_at = [](const Payload& reply, std::size_t size, std::size_t offset) {
    EXPECT_EQ(std::pair(reply.size(), reply.i64()), std::pair(size, std::int64_t{1}));
    EXPECT_LT(reply.f64(8), 1e-6);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(reply.f64(offset + 8 * i), kTool[i], 1e-6);
  };
  expect_tool_at(cell.call(2026, exact), 40, 16);
  expect_tool_at(cell.call(2056, exact), 64, 16);
  const Payload zeros = cell.call(2028, skewed);
  expect_tool_at(zeros, 136, 112);
  EXPECT_NEAR(zeros.f64(16 + 16), kZeroError, 1e-6);
  EXPECT_NEAR(zeros.f64(64 + 16), kZeroError * mot_get_cfg().robot.joints[2].gear_ratio, 1e-4);
  EXPECT_EQ(cell.call(2039, exact), Payload(128)) << "this is no SCARA";

  const Payload points = Payload(80).doubles(8, {1, 2, 3, 1, 4, 3, 0, 3, 3});
  EXPECT_THAT(cell.call(2029, points).get<Six>(8),
              Pointwise(DoubleNear(1e-9), Six{1, 2, 3, 0, 0, std::numbers::pi / 2}));
  EXPECT_NEAR(cell.call(2053, points).f64(16), 3, 1e-9);
  EXPECT_EQ(cell.call(2029, Payload(80)), Payload(56));

  EXPECT_NEAR(cell.call(2035, Payload(16).put(4, 1).put(8, 1 << 15)).f64(), std::numbers::pi / 2, 1e-9);
  EXPECT_EQ(cell.call(2035, Payload(16).put(4, 6).put(8, 1 << 15)), Payload(8));
}

}  // namespace
}  // namespace tesmar::test
