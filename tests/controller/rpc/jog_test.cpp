// Jogging over the wire as the pendant does it: in manual mode, a get-ready and then the jog, repeated every 50 ms
// while the key is held, or one increment per press.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <vector>

#include "controller/devices/io/io.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "controller/script/engine/data.h"
#include "tests/support/motion_rig.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kShare = 0.45;
// The manual limits of the example cell.
constexpr double kJointLimit = 30 * kDegree, kLinearLimit = 0.25, kRotLimit = 45 * kDegree;
constexpr double kJ1Limit = 170 * kDegree;
constexpr int kToolIndex = 5;
constexpr std::array kPosture{0.1, 0.2, -0.1, 0.1, 1.0, 0.2};
const MATH64_Frame3 kTool = MATH64_Frame3Init4(0.01, 0, 0.12, 0, 0, 0);

enum Code { kBaseX = 3, kBaseZ = 5, kToolZ = 8 };

constexpr int kAtUpperLimit = 107277;
constexpr int kNegativeSpeed = 107275, kTooSmall = 107276;
constexpr int kJogLapsed = 107279;

MATH64_Frame3 tool_pose() { return mot_get_target_by_joint(mot_get_motion_info().joints, {.tool = kTool}); }
double joint(int index) { return mot_get_motion_info().axes[index].joint_pos; }

/// A continuous jog of one joint, by its factor.
Payload joint_jog(int index, double factor) { return Payload(96).put(4, index).put(88, factor); }
/// A continuous Cartesian jog with the tool of the program data, as the pendant sends them.
Payload tcp_jog(int code, double speed) {
  return Payload(32).put(4, code).put(8, std::array{-1, kToolIndex, -1}).put(24, speed);
}
/// The same by an increment, which the pendant sends with its positive speed.
Payload tcp_step(int code, double increment, double speed) {
  return Payload(40).put(4, code).put(8, std::array{-1, kToolIndex, -1}).doubles(24, {increment, speed});
}

class RpcJog : public testing::Test {
 protected:
  RpcJog() { se_data_set_TOOL(kToolIndex, {{10, 0, 120}}); }

  void SetUp() override {
    ASSERT_TRUE(RpcCell::add_other_axes());  // For their increments.
    io_write_sys_di(kSysDiAutoMode, false);
    ASSERT_TRUE(switch_drives_on(cell));
    ASSERT_EQ(get_ready(), 1);
    ASSERT_GT(cell.call(2009, Payload(404).put(8, kPosture).put(208, 1.0)).i64(), 0);
    settle();
    cell.log().clear();
  }

  std::int64_t get_ready() { return cell.call(2019, Payload(8).put(4, 1)).i64(); }
  void stop() { cell.call(2018, Payload(8).put(4, 1)); }
  void settle() {
    ASSERT_TRUE(cell.run_until([] { return !mot_get_motion_info().busy; }));
  }
  void set_override(double ratio) { cell.call(2024, Payload(16).put(8, ratio)); }
  /// As id 2020 reports it.
  int state() { return cell.call(2020, Payload(8)).i32(20); }

  /// A short press of J1+: the get-ready and five repeats at 50 ms. It ends with the last repeat.
  void press_j1() {
    get_ready();
    for (int repeat = 0; repeat < 5; ++repeat) {
      if (repeat > 0) cell.run_for(0.05);
      EXPECT_GT(cell.call(2001, joint_jog(0, 1)).i64(), 0) << repeat;
    }
  }
  /// Three more repeats of it at 50 ms, and what they were answered.
  std::vector<std::int64_t> repeat_j1() {
    std::vector<std::int64_t> answers;
    for (int repeat = 0; repeat < 3; ++repeat, cell.run_for(0.05))
      answers.push_back(cell.call(2001, joint_jog(0, 1)).i64());
    return answers;
  }

  /// Holds the key for so long, with a get-ready before the first jog.
  void hold(int id, const Payload& request, double seconds) {
    get_ready();
    for (const double end = cell.seconds() + seconds; cell.seconds() < end; cell.run_for(0.05)) cell.call(id, request);
  }

  /// One press of an increment key: the pendant's get-ready and the increment, run to its end. The answer.
  std::int64_t press(int id, const Payload& request) {
    get_ready();
    const std::int64_t answer = cell.call(id, request).i64();
    settle();
    return answer;
  }

  RpcCell cell;
};

TEST_F(RpcJog, AContinuousJogRunsAtItsShareOfTheManualLimitTimesTheOverrideAtEveryOverride) {
  enum class Gauge { J1, Travel, Turn };
  struct Row {
    const char* name;
    int id;
    std::function<Payload(double sign)> request;
    double limit;  ///< The manual limit of what is measured.
    Gauge gauge;
  };
  /// How far the robot has come since the gauge was made, m or rad.
  const auto gauge_from_here = [](Gauge gauge) -> std::function<double()> {
    const MATH64_Frame3 start = tool_pose();
    const double j1 = joint(0);
    switch (gauge) {
      case Gauge::J1: return [j1] { return std::abs(joint(0) - j1); };
      case Gauge::Travel: return [start] { return distance(tool_pose().pos, start.pos); };
      case Gauge::Turn:
        return
            [start] { return MATH64_Rotation3GetRotAngle(MATH64_Rotation3Inverse(start.rot) * tool_pose().rot).angle; };
    }
    return nullptr;
  };
  const Row rows[] = {
      {"J1", 2001, [](double sign) { return joint_jog(0, sign); }, kJointLimit, Gauge::J1},
      {"base x", 2065, [](double sign) { return tcp_jog(kBaseX, sign * kLinearLimit); }, kLinearLimit, Gauge::Travel},
      {"tool z", 2065, [](double sign) { return tcp_jog(kToolZ, sign * kLinearLimit); }, kLinearLimit, Gauge::Travel},
      {"about base z", 2066, [](double sign) { return tcp_jog(kBaseZ, sign * kRotLimit); }, kRotLimit, Gauge::Turn},
      {"about tool z", 2066, [](double sign) { return tcp_jog(kToolZ, sign * kRotLimit); }, kRotLimit, Gauge::Turn},
  };
  constexpr double kRamp = 0.4, kMeasured = 1.2;
  for (const double ratio : {0.01, 0.02, 0.05, 0.3, 1.0}) {
    set_override(ratio);
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << row.name << " at " << ratio);
      hold(row.id, row.request(1), kRamp);
      const std::function<double()> since = gauge_from_here(row.gauge);
      const double started = cell.seconds();
      hold(row.id, row.request(1), kMeasured);
      const double speed = since() / (cell.seconds() - started);
      const double expected = row.limit * kShare * ratio;
      EXPECT_NEAR(speed / expected, 1, 0.02) << speed << " against " << expected;
      stop();
      hold(row.id, row.request(-1), kRamp + kMeasured);  // Back to where it was.
      stop();
    }
  }
  EXPECT_EQ(cell.log().errors(), "");
}

TEST_F(RpcJog, AnIncrementWithANegativeSpeedIsRefusedAndMovesNothing) {
  const Payload step = Payload(112).doubles(96, {0.01, -1});
  const struct {
    int id;
    Payload request;
  } kForms[] = {
      {2005, Payload(104).doubles(88, {kDegree, -1})},
      {2004, step},
      {2061, Payload(step).put(4, 1)},
      {2006, Payload(200).put(4, kBaseX).doubles(184, {0.001, -kLinearLimit})},
      {2007, Payload(200).put(4, kToolZ).doubles(184, {kDegree, -kRotLimit})},
      {2067, tcp_step(kBaseX, 0.001, -kLinearLimit)},
      {2068, tcp_step(kToolZ, kDegree, -kRotLimit)},
  };
  const mot_joints before = mot_get_motion_info().joints;
  for (const auto& [id, request] : kForms) {
    cell.log().clear();
    EXPECT_EQ(press(id, request), kMoveInvalidInput) << id;
    EXPECT_EQ(cell.log().count(kNegativeSpeed), 1) << id << cell.log().dump();
  }
  EXPECT_EQ(mot_get_motion_info().joints, before);

  // A continuous jog's speed has its direction.
  hold(2001, joint_jog(0, -1), 0.3);
  stop();
  EXPECT_LT(joint(0), kPosture[0] - 0.01);
}

TEST_F(RpcJog, EachIncrementThatTheSoftLimitStopsWarnsOnceAndSoDoesAContinuousJog) {
  std::array posture = kPosture;
  posture[0] = 169.5 * kDegree;
  ASSERT_GT(cell.call(2009, Payload(404).put(8, posture).put(208, 1.0)).i64(), 0);
  settle();
  const Payload plus_one = Payload(104).doubles(88, {kDegree, 1});
  EXPECT_GT(press(2005, plus_one), 0);
  EXPECT_NEAR(joint(0), kJ1Limit, 1e-5);
  EXPECT_EQ(cell.log().count(kAtUpperLimit), 1);
  cell.run_for(1);  // The operator presses again.
  EXPECT_GT(press(2005, plus_one), 0);
  EXPECT_NEAR(joint(0), kJ1Limit, 1e-5);
  ASSERT_EQ(cell.log().count(kAtUpperLimit), 2) << cell.log().dump();
  EXPECT_EQ(cell.log().text_of(kAtUpperLimit), "Jog of J1 stops at its upper soft limit 170.000°");

  // A wheel turned on against the limit: its notches are told once.
  cell.run_for(1);
  for (int notch = 0; notch < 30; ++notch) EXPECT_GT(press(2005, Payload(104).doubles(88, {0.1 * kDegree, 1})), 0);
  EXPECT_EQ(cell.log().count(kAtUpperLimit), 3);

  // Held against the limit for a second, a continuous jog warns once.
  cell.run_for(1);
  set_override(1);
  hold(2001, joint_jog(0, 1), 1);
  stop();
  EXPECT_EQ(cell.log().count(kAtUpperLimit), 4);
  EXPECT_NEAR(joint(0), kJ1Limit, 1e-5);

  // Away from the limit, nothing is said.
  EXPECT_GT(press(2005, Payload(104).doubles(88, {-kDegree, 1})), 0);
  EXPECT_EQ(cell.log().count(kAtUpperLimit), 4);
  EXPECT_EQ(cell.log().errors(), "");
}

TEST_F(RpcJog, TheSmallestStepsDoTheSameInEveryDirection) {
  set_override(0.01);  // As the pendant's increment modes have it.
  const auto step = [&](int id, int code, double increment, double speed) {
    const mot_joints start = mot_get_motion_info().joints;
    const MATH64_Frame3 before = tool_pose();
    const std::int64_t answer = press(id, tcp_step(code, increment, speed));
    const MATH64_Frame3 after = tool_pose();
    const double moved = id == 2067
                             ? distance(after.pos, before.pos)
                             : MATH64_Rotation3GetRotAngle(MATH64_Rotation3Inverse(before.rot) * after.rot).angle;
    return std::tuple(answer, moved, mot_get_motion_info().joints == start);
  };
  for (int code = 0; code < 12; ++code) {
    SCOPED_TRACE(code);
    cell.log().clear();
    const auto [answer, moved, stood] = step(2067, code, 0.000001, kLinearLimit);
    EXPECT_EQ(answer, kMoveInvalidInput);
    EXPECT_TRUE(stood);
    EXPECT_EQ(cell.log().count(kTooSmall), 1);

    for (const auto& [id, increment, speed] :
         {std::tuple(2067, 0.0000011, kLinearLimit), {2068, 0.001 * kDegree, kRotLimit}}) {
      const auto [answer, moved, stood] = step(id, code, increment, speed);
      EXPECT_GT(answer, 0) << id;
      EXPECT_NEAR(moved, increment, 0.35 * increment) << id;  // To a count of the encoders.
    }
    EXPECT_EQ(cell.log().records().size(), 1) << cell.log().dump();
  }
}

// A pendant that stalled with the key held sends the rest of its repeats late. From the moment the jog stops for want
// of them, while the robot still brakes and once it stands, each is told so, and the log says why once for the jog.
TEST_F(RpcJog, EveryLateRepeatOfALapsedJogIsToldSoWhileItBrakesAndOnceItStandsUntilANewPressJogsAgain) {
  const struct {
    double silence;  ///< s, after the last repeat in time
    int state;       ///< When the late repeats come.
  } kLapses[] = {{0.35, MOT_STATE_STOP}, {0.4, MOT_STATE_STOP}, {0.6, MOT_STATE_STOP}, {1.5, MOT_STATE_READY}};
  const std::vector<std::int64_t> refused(3, kMoveInvalidInput);
  for (const auto& [silence, state_then] : kLapses) {
    SCOPED_TRACE(testing::Message() << "silent for " << silence * 1000 << " ms");
    cell.log().clear();
    press_j1();
    cell.run_for(silence);
    EXPECT_EQ(state(), state_then);
    EXPECT_EQ(repeat_j1(), refused);
    settle();
    EXPECT_EQ(cell.log().count(kJogLapsed), 1) << cell.log().dump();

    const double before = joint(0);
    press_j1();
    EXPECT_GT(joint(0), before + 0.001);
    stop();
    EXPECT_EQ(cell.log().count(kJogLapsed), 1) << cell.log().dump();
  }
  EXPECT_EQ(cell.log().errors(), "");
}

TEST_F(RpcJog, AJogEndedByAStopIsNoLapsedOneAndItsRepeatsAreInTheWrongStateWhileItBrakesAndOnceItStands) {
  const std::vector<std::int64_t> refused(3, kMoveWrongState);
  press_j1();
  cell.call(2018, Payload(8));  // Without waiting for the robot to stand.
  EXPECT_EQ(cell.call(2001, joint_jog(0, 1)).i64(), kMoveWrongState) << "before the cycle has taken the stop";
  cell.run_for(0.05);  // Until the repeat that was due.
  EXPECT_EQ(state(), MOT_STATE_STOP);
  EXPECT_EQ(repeat_j1(), refused) << "while it brakes";
  settle();
  EXPECT_EQ(state(), MOT_STATE_ENABLE);
  EXPECT_EQ(repeat_j1(), refused) << "once it stands";
  EXPECT_FALSE(cell.log().has(kJogLapsed)) << cell.log().dump();
}

}  // namespace
}  // namespace tesmar::test
