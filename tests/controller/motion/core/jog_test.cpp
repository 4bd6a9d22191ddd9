#include "controller/motion/interface/mot_jog.h"
#include "controller/motion/interface/mot_moves.h"
#include "controller/motion/planner/frames.h"
#include "tests/controller/motion/core/helpers.h"

namespace tesmar::test {
namespace {

using enum mot_jog_type_enum;

constexpr double kShare = 0.45;
constexpr double kJointLimit = 30 * MATH_DegToRad;
constexpr double kLinearLimit = 0.25;
constexpr mot_path_type_enum kAlone = mot_path_type_enum::World;

/// Repeats a jog as the pendant does while its key is held. Answers the last answer.
mot_move_id hold_key(MotionRig& rig, double seconds, const std::function<mot_move_id()>& jog) {
  mot_move_id answer = 0;
  for (const double end = rig.seconds() + seconds; rig.seconds() < end; rig.run_for(0.05)) answer = jog();
  return answer;
}

/// The largest departure from `expected` over the last second of the trace, as a share of it.
double speed_ripple(const Trace& trace, double expected, const std::function<double(int)>& speed) {
  return trace.peak(
      [&](int i) { return i > trace.size() - 1000 && i < trace.size() - 5 ? std::abs(speed(i) / expected - 1) : 0; });
}

TEST(Jog, AnAxisRunsEvenlyAtItsShareOfTheManualLimitUntilTheStop) {
  struct Case {
    int axis;
    double override_ratio, speed;
    std::function<mot_move_id()> jog;
  };
  const Case cases[] = {
      {0, 1, kJointLimit, [] { return mot_jog_rob_joint(0, {}, 1); }},
      {3, 0.05, -kJointLimit, [] { return mot_jog_rob_joint(3, {}, -1); }},
      {6, 0.5, kJointLimit / 2, [] { return mot_jog_ext_joint(0, {}, kAlone, 0.5); }},
      {8, 1, -kLinearLimit, [] { return mot_jog_base_joint(1, {}, kAlone, -7); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.axis);
    MotionRig rig({.ext_axes = 1, .base_axes = true, .mode = mot_op_mode::Manual});
    mot_set_vel_scale(each.override_ratio);
    const mot_move_id first = each.jog();
    ASSERT_GT(first, 0);
    EXPECT_EQ(hold_key(rig, 2, each.jog), first);
    EXPECT_LT(speed_ripple(rig.trace(), each.speed * each.override_ratio * kShare,
                           [&](int i) { return rig.trace().axis_speed(i, each.axis); }),
              0.01);

    const double released = rig.seconds();
    mot_stop(mot_wait::Yes);
    EXPECT_EQ(status().state, MOT_STATE_ENABLE);
    EXPECT_LT(rig.seconds() - released, 0.6);
    ASSERT_TRUE(mot_get_ready(mot_wait::Yes));
    rig.clear_trace();
    rig.run_for(0.5);
    EXPECT_EQ(rig.trace().moving_time(), 0) << "what was planned ahead must not run on";
    EXPECT_EQ(rig.log().errors(), "");
  }
}

TEST(Jog, TheToolFollowsTheAxisOfTheChosenFrame) {
  const MATH64_Frame3 user = MATH64_Frame3Init4(0.3, 0, 0, 0, 0, MATH_Pi / 4);
  const MATH64_Frame3 tool = MATH64_Frame3Init4(0.02, 0, 0.1, 0, 0, 0);
  const mot_frames frames{.tool = tool};
  const std::pair<mot_jog_type_enum, MATH64_Vector3> cases[] = {
      {WorldY, kUnitY}, {BaseX, MATH64_Rotation3RotZ(0.5).x_axis()}, {ToolZ, -kUnitZ}, {UserY, user.rot.y_axis()}};
  for (const auto& [code, direction] : cases) {
    const mot_jog_type_enum jog = code;
    SCOPED_TRACE(static_cast<int>(jog));
    MotionRig rig({.configure = [](mot_cfg& cfg) { cfg.robot.base.rz = 0.5; }, .mode = mot_op_mode::Manual});
    const MATH64_Frame3 start = rig.pose(frames);
    hold_key(rig, 1.8, [&] { return mot_jog_linear(jog, user, tool, 5, {}); });
    EXPECT_LT(
        speed_ripple(rig.trace(), kLinearLimit * kShare, [&](int i) { return rig.trace().tool_speed(i, frames); }),
        0.01);
    mot_stop(mot_wait::Yes);
    const MATH64_Frame3 between = rig.pose(frames);
    EXPECT_TRUE(MATH64_Vector3Equal2(MATH64_Vector3Normalize(between.pos - start.pos), direction, 1e-4));

    ASSERT_TRUE(mot_get_ready(mot_wait::Yes));
    hold_key(rig, 1.2, [&] { return mot_jog_rot(jog, user, tool, -0.4, {}); });
    const MATH64_Vel turn =
        MATH64_Frame3Diff(rig.trace().pose(rig.trace().size() - 501, frames), rig.pose(frames), 0.5);
    EXPECT_TRUE(MATH64_Vector3Equal2(turn.angular, direction * -0.4 * kShare, 0.003));
    EXPECT_LT(distance(rig.pose(frames).pos, between.pos), 1e-5);
  }
}

TEST(Jog, BeginsToStop300msAfterItsLastRepeat) {
  MotionRig rig({.mode = mot_op_mode::Manual});
  const auto jog = [] { return mot_jog_rob_joint(0, {}, 1); };
  hold_key(rig, 1, jog);
  rig.run_for(0.2);
  jog();  // Late, as from a busy pendant.
  const double last_repeat = rig.seconds();
  ASSERT_TRUE(rig.await_state(MOT_STATE_STOP));
  EXPECT_NEAR(rig.seconds() - last_repeat, 0.31, 0.017);
  ASSERT_TRUE(rig.finish(1));
  rig.clear_trace();
  rig.run_for(1);
  EXPECT_EQ(rig.trace().moving_time(), 0);
}

// A client that stalls with the key held, and then sends the repeats that waited, may have let go of the key meanwhile.
TEST(Jog, ThatLapsedIsNotStartedAgainByItsRepeatsButByANewPress) {
  MotionRig rig({.mode = mot_op_mode::Manual});
  const auto jog = [] { return mot_jog_rob_joint(5, {}, -1); };
  hold_key(rig, 1, jog);
  rig.run_for(1);
  rig.clear_trace();
  EXPECT_EQ(hold_key(rig, 1, jog), kMoveInvalidInput);
  EXPECT_EQ(rig.trace().moving_time(), 0);
  EXPECT_EQ(rig.log().count(107279), 1) << rig.log().dump();

  // A new press: the get-ready, then the jog and its repeats.
  ASSERT_TRUE(mot_get_ready(mot_wait::Yes));
  EXPECT_GT(hold_key(rig, 1, jog), 0);
  EXPECT_GT(rig.trace().moving_time(), 0.5);
}

// The answer belongs to the jog, not to the moment the late repeats come: the robot may still brake from the lapse.
TEST(Jog, ThatLapsedAnswersEveryLateRepeatSoAndSaysWhyOnceWhileItStillBrakesOrStands) {
  struct Case {
    double silence;  ///< s, from the last repeat in time
    bool braking;    ///< When the late repeats come.
  };
  MotionRig rig({.mode = mot_op_mode::Manual});
  const auto jog = [] { return mot_jog_rob_joint(0, {}, 1); };
  for (const auto& [silence, braking] : {Case{0.35, true}, Case{0.4, true}, Case{0.6, true}, Case{1.5, false}}) {
    SCOPED_TRACE(silence);
    ASSERT_TRUE(mot_get_ready(mot_wait::Yes));
    ASSERT_GT(hold_key(rig, 0.25, jog), 0);
    rig.run_for(silence - 0.05);
    EXPECT_EQ(mot_get_motion_info().state == MOT_STATE_STOP, braking);
    rig.log().clear();
    for (int repeat = 0; repeat < 3; ++repeat, rig.run_for(0.05)) EXPECT_EQ(jog(), kMoveInvalidInput) << repeat;
    EXPECT_EQ(rig.log().count(107279), 1) << rig.log().dump();
    ASSERT_TRUE(rig.finish(5));
    rig.clear_trace();
    EXPECT_EQ(hold_key(rig, 0.5, jog), kMoveInvalidInput);
    EXPECT_EQ(rig.trace().moving_time(), 0);
    EXPECT_EQ(rig.log().count(107279), 1) << rig.log().dump();
  }
}

// Stopped by the client, or refused for another cause, a jog is no lapsed one: its repeats answer for themselves.
TEST(Jog, StoppedByTheClientOrRefusedItIsNotToldThatItLapsed) {
  MotionRig rig({.mode = mot_op_mode::Manual});
  const auto jog = [] { return mot_jog_rob_joint(0, {}, 1); };
  ASSERT_TRUE(mot_get_ready(mot_wait::Yes));
  ASSERT_GT(hold_key(rig, 0.25, jog), 0);
  mot_stop(mot_wait::No);
  EXPECT_EQ(jog(), kMoveWrongState) << "before the cycle has taken the stop";
  rig.run_for(0.01);
  EXPECT_EQ(jog(), kMoveWrongState) << "while it brakes";
  ASSERT_TRUE(rig.await_state(MOT_STATE_ENABLE));
  EXPECT_EQ(jog(), kMoveWrongState) << "once it stands";
  ASSERT_TRUE(mot_get_ready(mot_wait::Yes));
  rig.clear_trace();
  EXPECT_GT(hold_key(rig, 0.5, jog), 0);
  EXPECT_GT(rig.trace().moving_time(), 0.3);
  mot_stop(mot_wait::Yes);

  mot_disable();
  ASSERT_TRUE(rig.await_state(MOT_STATE_DISABLE));
  EXPECT_EQ(jog(), kMoveWrongState);
  EXPECT_FALSE(rig.log().has(107279)) << rig.log().dump();
}

// A client that does not wait for the stop, and whose key is pressed again at once.
TEST(Jog, ANewPressWhileTheRobotStillBrakesFromTheStopJogs) {
  MotionRig rig({.mode = mot_op_mode::Manual});
  const auto jog = [] { return mot_jog_rob_joint(0, {}, 1); };
  const mot_move_id stopped = hold_key(rig, 0.5, jog);
  mot_stop(mot_wait::No);
  ASSERT_TRUE(rig.await_state(MOT_STATE_STOP));
  ASSERT_TRUE(mot_get_ready(mot_wait::Yes));
  EXPECT_EQ(status().state, MOT_STATE_READY);
  rig.clear_trace();
  EXPECT_GT(hold_key(rig, 0.5, jog), stopped);
  EXPECT_GT(rig.trace().moving_time(), 0.3);
  EXPECT_EQ(rig.log().errors(), "");
}

TEST(Jog, ChangesDirectionThroughAStopAndEndsExactlyAtTheSoftLimit) {
  MotionRig rig({.configure = [](mot_cfg& cfg) { cfg.robot.joints[0].pos_min = -0.1; }, .mode = mot_op_mode::Manual});
  hold_key(rig, 1, [] { return mot_jog_rob_joint(0, {}, 1); });
  const double turned_at = rig.joints().robot[0];
  hold_key(rig, 4, [] { return mot_jog_rob_joint(0, {}, -1); });
  EXPECT_LT(rig.trace().peak([&](int i) { return rig.trace()[i].position[0]; }), turned_at + 0.08);
  EXPECT_NEAR(rig.joints().robot[0], -0.1, 1e-7);
  EXPECT_EQ(rig.log().errors(), "");
}

// The planner cuts a jog's target at the limit well before the axis gets there; the warning waits for the axis.
TEST(Jog, SaysItStopsAtTheSoftLimitOnlyOnceItStandsThere) {
  constexpr double kLimit = 10 * MATH_DegToRad;
  constexpr int kAtUpperLimit = number_of(MotMsg::JogAtUpperLimit);
  MotionRig rig({.configure = [](mot_cfg& cfg) { cfg.robot.joints[0].pos_max = kLimit; }, .mode = mot_op_mode::Manual});
  const auto jog = [] { return mot_jog_rob_joint(0, {}, 1); };
  const auto at = [&](double position) { return rig.joints().robot[0] >= position; };
  // With the key held, the pendant repeats the jog every 50 ms; the condition is looked at in every cycle between.
  const auto hold_key_until = [&](const std::function<bool()>& condition) {
    for (int repeat = 0; repeat < 200; ++repeat) {
      jog();
      if (rig.run_until(condition, 0.05)) return true;
    }
    return false;
  };

  // Let go 3° before the limit at half speed: the target is cut by then, and the axis stops some 1.4° short.
  mot_set_vel_scale(0.5);
  ASSERT_TRUE(hold_key_until([&] { return at(kLimit - 3 * MATH_DegToRad); }));
  mot_stop(mot_wait::Yes);
  rig.run_for(1);
  EXPECT_LT(rig.joints().robot[0], kLimit - 0.5 * MATH_DegToRad);
  EXPECT_EQ(rig.log().count(kAtUpperLimit), 0) << rig.log().dump();

  ASSERT_TRUE(mot_get_ready(mot_wait::Yes));
  ASSERT_TRUE(hold_key_until([&] { return rig.log().has(kAtUpperLimit); })) << rig.log().dump();
  EXPECT_NEAR(rig.joints().robot[0], kLimit, 1e-7) << "told before the axis got there";
  EXPECT_EQ(rig.log().text_of(kAtUpperLimit), "Jog of J1 stops at its upper soft limit 10.000°");
  hold_key(rig, 2, jog);
  mot_stop(mot_wait::Yes);
  EXPECT_EQ(rig.log().count(kAtUpperLimit), 1) << rig.log().dump();
  EXPECT_EQ(rig.log().errors(), "");
}

TEST(Jog, ForgetsTheSoftLimitOfAJogThatTheNextStepTurnsBeforeItGetsThere) {
  constexpr double kLimit = 10 * MATH_DegToRad;
  constexpr int kAtUpperLimit = number_of(MotMsg::JogAtUpperLimit);
  MotionRig rig({.configure = [](mot_cfg& cfg) { cfg.robot.joints[0].pos_max = kLimit; }, .mode = mot_op_mode::Manual});
  const auto step = [&](double degrees) {
    return rig.queue([=] { return mot_jog_rob_joint_inc(0, {}, degrees * MATH_DegToRad, 1); });
  };

  // A step back queued behind the cut one turns J1 before it stands on the limit; a later move that ends there is no
  // jog stopped by it.
  ASSERT_GT(step(12), 0);
  ASSERT_GT(step(-5), 0);
  rig.run_for(5);
  EXPECT_LT(rig.joints().robot[0], kLimit - 4 * MATH_DegToRad);
  MATH64_Col target = rig.joints().robot;
  target[0] = kLimit;
  ASSERT_GT(rig.queue([&] { return mot_move_j({target}, {.speed = 0.5}); }), 0);
  ASSERT_TRUE(rig.run_until([&] { return std::abs(rig.joints().robot[0] - kLimit) < 1e-7; }, 10));
  rig.run_for(1);
  EXPECT_EQ(rig.log().count(kAtUpperLimit), 0) << rig.log().dump();
  EXPECT_EQ(rig.log().errors(), "");
}

TEST(Jog, StopsShortOfTheEdgeOfTheWorkspaceAndCanComeBack) {
  MotionRig rig({.arm = Arm::Scara, .mode = mot_op_mode::Manual});
  EXPECT_EQ(hold_key(rig, 4, [] { return mot_jog_linear(BaseX, {}, {}, 1, {}); }), kMoveWrongState);
  EXPECT_NEAR(rig.pose().pos.x, 0.685, 0.015);
  EXPECT_TRUE(rig.log().has(107139)) << rig.log().dump();
  ASSERT_TRUE(mot_get_ready(mot_wait::Yes));
  hold_key(rig, 1.5, [] { return mot_jog_linear(BaseX, {}, {}, -1, {}); });
  EXPECT_LT(rig.pose().pos.x, 0.66);
}

TEST(Jog, ACoordinatedAxisTakesTheToolAlong) {
  MotionRig rig({.ext_axes = 1, .mode = mot_op_mode::Manual});
  const mot_frames on_table{.path_type = mot_path_type_enum::Ext1};
  const MATH64_Frame3 start = rig.pose(on_table);
  hold_key(rig, 2, [&] { return mot_jog_ext_joint(0, {}, on_table.path_type, 1); });
  EXPECT_LT(speed_ripple(rig.trace(), kJointLimit * kShare, [&](int i) { return rig.trace().axis_speed(i, 6); }), 0.02);
  EXPECT_TRUE(MATH64_Frame3Equal2(rig.pose(on_table), start, 1e-5));
}

TEST(Jog, AnIncrementMovesExactlyThatFar) {
  MotionRig rig({.mode = mot_op_mode::Manual});
  const MATH64_Frame3 start = rig.pose();
  for (const double increment : {0.00001, 0.00001, -0.00001}) {
    ASSERT_GT(rig.queue([&] { return mot_jog_linear_inc(BaseZ, {}, {}, increment, kLinearLimit, {}); }), 0);
  }
  ASSERT_TRUE(rig.finish());
  EXPECT_NEAR(rig.pose().pos.z - start.pos.z, 0.00001, 1e-7);

  ASSERT_GT(mot_jog_rob_joint_inc(5, {}, -MATH_DegToRad, 1), 0);
  ASSERT_TRUE(rig.finish());
  EXPECT_NEAR(rig.joints().robot[5], -MATH_DegToRad, 1e-7);
}

/// What an increment is measured by: the packed index of an axis, or the tool's travel or turn in some frames.
struct Gauge {
  enum class Kind { Axis, Travel, Turn } kind;
  int axis = 0;
  mot_frames frames{};

  /// How far the robot has gone from `start`, m or rad; unsigned for the tool.
  double since(const MotionRig& rig, const mot_joints& start) const {
    const auto pose = [&](const mot_joints& joints) { return GetSegmentTargetFrame(rig.common(), joints, frames); };
    switch (kind) {
      case Kind::Axis: return mot_pack(rig.common(), rig.joints())[axis] - mot_pack(rig.common(), start)[axis];
      case Kind::Travel: return distance(pose(rig.joints()).pos, pose(start).pos);
      case Kind::Turn:
        return MATH64_Rotation3GetRotAngle(MATH64_Rotation3Inverse(pose(start).rot) * pose(rig.joints()).rot).angle;
    }
    return 0;
  }

  /// At sample `i` of the trace, m/s or rad/s.
  double speed(const Trace& trace, int i) const {
    constexpr int kReach = 2;
    if (i < kReach || i + kReach >= trace.size()) return 0;
    switch (kind) {
      case Kind::Axis: return std::abs(trace.axis_speed(i, axis));
      case Kind::Travel: return trace.tool_speed(i, frames);
      case Kind::Turn: {
        const MATH64_Rotation3 before = trace.pose(i - kReach, frames).rot, after = trace.pose(i + kReach, frames).rot;
        const double angle = MATH64_Rotation3GetRotAngle(MATH64_Rotation3Inverse(before) * after).angle;
        return angle / (trace[i + kReach].time - trace[i - kReach].time);
      }
    }
    return 0;
  }
};

Gauge axis_gauge(int axis) { return {Gauge::Kind::Axis, axis}; }

constexpr double kRotLimit = 45 * MATH_DegToRad;
const mot_frames kFlange{};
const mot_frames kTorch{.tool = MATH64_Frame3Init4(0.02, 0, 0.15, 0, 0.3, 0)};

TEST(Jog, AnIncrementArrivesInTimeAtTheLowestOverrideAndNoFasterThanAFullJog) {
  MotionRig rig({.ext_axes = 1, .base_axes = true, .mode = mot_op_mode::Manual});
  mot_set_vel_scale(0.01);
  struct Case {
    const char* name;
    Gauge gauge;
    double unit;        ///< A millimetre or a degree.
    double full_speed;  ///< Of a continuous jog at 100 %.
    std::function<mot_move_id(double increment)> jog;
  };
  std::vector<Case> cases;
  for (int joint = 0; joint < 6; ++joint) {
    cases.push_back({"joint", axis_gauge(joint), MATH_DegToRad, kShare * kJointLimit,
                     [joint](double increment) { return mot_jog_rob_joint_inc(joint, {}, increment, 1); }});
  }
  const Case others[] = {
      {"turntable", axis_gauge(6), MATH_DegToRad, kShare * kJointLimit,
       [](double increment) { return mot_jog_ext_joint_inc(0, {}, kAlone, increment, 1); }},
      {"gantry z", axis_gauge(9), 0.001, kShare * kLinearLimit / 2,
       [](double increment) { return mot_jog_base_joint_inc(2, {}, kAlone, -increment, 0.5); }},
      {"base x",
       {Gauge::Kind::Travel},
       0.001,
       kShare * kLinearLimit,
       [](double increment) { return mot_jog_linear_inc(BaseX, {}, {}, increment, kLinearLimit, {}); }},
      {"tool z, asked too fast",
       {Gauge::Kind::Travel, 0, kTorch},
       0.001,
       kShare * kLinearLimit,
       [](double increment) { return mot_jog_linear_inc(ToolZ, {}, kTorch.tool, increment, 5, {}); }},
      {"turn about base z",
       {Gauge::Kind::Turn},
       MATH_DegToRad,
       kShare * kRotLimit,
       [](double increment) { return mot_jog_rot_inc(BaseZ, {}, {}, increment, kRotLimit, {}); }},
      {"turn about tool x",
       {Gauge::Kind::Turn, 0, kTorch},
       MATH_DegToRad,
       kShare * kRotLimit,
       [](double increment) { return mot_jog_rot_inc(ToolX, {}, kTorch.tool, -increment, kRotLimit, {}); }},
  };
  cases.insert(cases.end(), std::begin(others), std::end(others));

  for (const Case& each : cases) {
    for (const auto& [size, bound] : {std::pair{0.1, 0.25}, {1.0, 0.6}}) {
      SCOPED_TRACE(testing::Message() << each.name << " " << each.gauge.axis << " by " << size);
      const double increment = size * each.unit;
      rig.clear_trace();
      const mot_joints start = rig.joints();
      const double asked = rig.seconds();
      ASSERT_TRUE(mot_get_ready(mot_wait::Yes));
      ASSERT_GT(each.jog(increment), 0);
      const auto travelled = [&] { return std::abs(each.gauge.since(rig, start)); };
      ASSERT_TRUE(rig.run_until([&] { return std::abs(travelled() - increment) < 1e-3 * increment; }, 2));
      EXPECT_LT(rig.seconds() - asked, bound);
      ASSERT_TRUE(rig.finish());
      EXPECT_NEAR(travelled(), increment, 1e-3 * increment);
      EXPECT_LT(rig.trace().peak([&](int i) { return each.gauge.speed(rig.trace(), i); }), 1.01 * each.full_speed);
      EXPECT_LT(rig.trace().peak_speed_ratio(), 1);
    }
  }
  EXPECT_EQ(rig.log().errors(), "");
}

/// Notches of the hand wheel that come all at once, as the pendant sends them: each after a get-ready, and one that
/// finds the controller busy again at its next 10 ms tick. The robot is stopped 500 ms after the last was taken.
void turn_wheel(MotionRig& rig, int notches, const std::function<mot_move_id()>& jog) {
  for (int notch = 0; notch < notches; ++notch) {
    mot_move_id taken = kMoveBusy;
    for (int tick = 0; taken == kMoveBusy && tick < 50; ++tick, rig.run_for(0.01)) {
      ASSERT_TRUE(mot_get_ready(mot_wait::Yes));
      taken = jog();
    }
    ASSERT_GT(taken, 0);
  }
  rig.run_for(0.5);
  mot_stop(mot_wait::Yes);
}

TEST(Jog, WheelNotchesAddUpWhenThePendantStopsAfterThemAtTheLowestOverride) {
  constexpr double kNotch = 0.1 * MATH_DegToRad;
  MotionRig rig({.mode = mot_op_mode::Manual});
  mot_set_vel_scale(0.01);
  const double start = rig.joints().robot[0];
  turn_wheel(rig, 3, [] { return mot_jog_rob_joint_inc(0, {}, kNotch, 1); });
  EXPECT_NEAR(rig.joints().robot[0] - start, 3 * kNotch, 0.003 * MATH_DegToRad);
  const double turned = rig.joints().robot[0];
  turn_wheel(rig, 1, [] { return mot_jog_rob_joint_inc(0, {}, -kNotch, 1); });
  EXPECT_NEAR(rig.joints().robot[0] - turned, -kNotch, 0.001 * MATH_DegToRad);

  for (const auto& [direction, frames] : {std::pair{BaseX, kFlange}, {ToolZ, kTorch}}) {
    SCOPED_TRACE(static_cast<int>(direction));
    const MATH64_Frame3 before = rig.pose(frames);
    turn_wheel(rig, 1, [&] { return mot_jog_linear_inc(direction, {}, frames.tool, 0.0001, kLinearLimit, {}); });
    const MATH64_Frame3 after = rig.pose(frames);
    EXPECT_NEAR(distance(after.pos, before.pos), 0.0001, 1e-7);
    const MATH64_Vector3 axis = direction == BaseX ? kUnitX : before.rot.z_axis();
    EXPECT_NEAR(MATH64_Vector3DotProd(after.pos - before.pos, axis), 0.0001, 1e-7);
  }
  EXPECT_EQ(rig.log().errors(), "");
}

TEST(Jog, RefusesWhatMakesNoSense) {
  MotionRig rig({.mode = mot_op_mode::Manual});
  EXPECT_EQ(mot_jog_rob_joint(6, {}, 1), 0);
  EXPECT_EQ(mot_jog_ext_joint(0, {}, kAlone, 1), 0);
  EXPECT_EQ(mot_jog_base_joint(-1, {}, kAlone, 1), 0);
  EXPECT_EQ(mot_jog_rob_joint(0, {}, 0), kMoveInvalidInput);
  EXPECT_EQ(mot_jog_linear(static_cast<mot_jog_type_enum>(12), {}, {}, 1, {}), kMoveInvalidInput);
  EXPECT_EQ(mot_jog_rot_inc(ToolX, {}, {}, std::nan(""), 1, {}), kMoveInvalidInput);
  EXPECT_EQ(rig.log().count(107018), 1);
  EXPECT_EQ(rig.log().count(107014), 2);
  EXPECT_FALSE(status().busy);
}

}  // namespace
}  // namespace tesmar::test
