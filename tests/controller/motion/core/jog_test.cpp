#include "controller/motion/interface/mot_jog.h"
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

TEST(Jog, ChangesDirectionThroughAStopAndEndsExactlyAtTheSoftLimit) {
  MotionRig rig({.configure = [](mot_cfg& cfg) { cfg.robot.joints[0].pos_min = -0.1; }, .mode = mot_op_mode::Manual});
  hold_key(rig, 1, [] { return mot_jog_rob_joint(0, {}, 1); });
  const double turned_at = rig.joints().robot[0];
  hold_key(rig, 4, [] { return mot_jog_rob_joint(0, {}, -1); });
  EXPECT_LT(rig.trace().peak([&](int i) { return rig.trace()[i].position[0]; }), turned_at + 0.08);
  EXPECT_NEAR(rig.joints().robot[0], -0.1, 1e-7);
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
  for (const double speed : {kLinearLimit, kLinearLimit, -kLinearLimit}) {
    ASSERT_GT(rig.queue([&] { return mot_jog_linear_inc(BaseZ, {}, {}, 0.00001, speed, {}); }), 0);
  }
  ASSERT_TRUE(rig.finish());
  EXPECT_NEAR(rig.pose().pos.z - start.pos.z, 0.00001, 1e-7);

  ASSERT_GT(mot_jog_rob_joint_inc(5, {}, -MATH_DegToRad, 1), 0);
  ASSERT_TRUE(rig.finish());
  EXPECT_NEAR(rig.joints().robot[5], -MATH_DegToRad, 1e-7);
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
