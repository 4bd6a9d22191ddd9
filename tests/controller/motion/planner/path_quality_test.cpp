// Geometry, speed and time of the paths, on the set-points that reach the drives.
#include <gtest/gtest.h>

#include "controller/motion/profile/filter.h"
#include "tests/controller/motion/planner/path_measures.h"
#include "tests/controller/motion/planner/random_program.h"

namespace tesmar::test {
namespace {

constexpr double kSpeed = 0.25;
constexpr double kPathTolerance = 0.05 * kMillimetre;
constexpr double kRampLength = 0.07;  ///< At `kSpeed`, with room to spare.

const mot_frames kFrames{.user = MATH64_Frame3Init4(0.1, 0.2, 0, 0, 0, 0.3), .tool = {.pos = {0.02, 0, 0.1}}};

void expect_steady_speed(const Trace& trace, double speed, const mot_frames& frames = {}) {
  const SpeedRange cruise = speeds_between_ends(trace, kRampLength, frames);
  EXPECT_NEAR(cruise.slowest, speed, 0.01 * speed);
  EXPECT_NEAR(cruise.fastest, speed, 0.01 * speed);
}

double stray_from_circle(const Trace& trace, const MATH64_Vector3& centre, double radius) {
  return trace.peak([&](int i) {
    const MATH64_Vector3 off = trace.pose(i, kFrames).pos - centre;
    return std::hypot(std::hypot(off.x, off.y) - radius, off.z);
  });
}

class EveryArm : public testing::TestWithParam<Arm> {};
INSTANTIATE_TEST_SUITE_P(Arms, EveryArm, testing::Values(Arm::SixAxis, Arm::Scara, Arm::Delta));

TEST_P(EveryArm, LineIsStraightSteadyAndTurnsTheToolEvenly) {
  MotionRig rig({.arm = GetParam()});
  const MATH64_Frame3 start = rig.pose(kFrames);
  const MATH64_Frame3 end = moved(start, {-0.05, 0.3, -0.06}, 0.8);
  queue_line(rig, end, {.speed = kSpeed}, kFrames);
  ASSERT_TRUE(rig.finish()) << rig.log().dump();

  const Trace& trace = rig.trace();
  EXPECT_TRUE(is_at(rig, end, kFrames));
  EXPECT_LE(trace.peak([&](int i) { return distance_from_line(trace.pose(i, kFrames).pos, start.pos, end.pos); }),
            kPathTolerance);
  expect_steady_speed(trace, kSpeed, kFrames);
  const MATH64_Frame3 midway = trace.pose(trace.size() / 2, kFrames);
  const double share = distance(start.pos, midway.pos) / distance(start.pos, end.pos);
  EXPECT_TRUE(MATH64_Frame3Equal2(midway, interpolate(start, end, share), 1e-4));
}

TEST_P(EveryArm, ArcsThroughAPointAndAboutACentreAreRoundAndSteady) {
  constexpr double kRadius = 0.08;
  MotionRig rig({.arm = GetParam()});
  const MATH64_Frame3 start = rig.pose(kFrames);
  const MATH64_Vector3 centre = start.pos - kUnitX * kRadius;
  const MATH64_Frame3 via = moved(start, {-2 * kRadius, 0, 0}, 2);
  const MATH64_Frame3 end = moved(start, {-kRadius, -kRadius, 0}, 0.5);

  // Three quarters of the circle, and the same way back about an axis that points down and is no unit vector.
  const auto there = [&] { return mot_move_c(via, {.frame = end}, kFrames, {.speed = kSpeed}); };
  const auto back = [&] { return mot_move_c2(centre, kUnitZ * -3, {.frame = start}, kFrames, {.speed = kSpeed}); };
  for (const auto& [move, target] :
       {std::pair<std::function<mot_move_id()>, MATH64_Frame3>{there, end}, {back, start}}) {
    rig.clear_trace();
    rig.queue(move);
    ASSERT_TRUE(rig.finish()) << rig.log().dump();
    EXPECT_TRUE(is_at(rig, target, kFrames));
    EXPECT_LE(stray_from_circle(rig.trace(), centre, kRadius), kPathTolerance);
    EXPECT_LE(rig.trace().closest_approach(via.pos, kFrames), 0.2 * kMillimetre);
    expect_steady_speed(rig.trace(), kSpeed, kFrames);
  }
}

TEST_P(EveryArm, LongJointMoveLosesNoTime) {
  MotionRig rig({.arm = GetParam(), .configure = [](mot_cfg& cfg) { cfg.motion.check_dyn = false; }});
  const rob_joint& axis = rig.common().axis(0);
  MATH64_Col target = rig.joints().robot;
  target[0] = axis.pos_min;
  ASSERT_TRUE(rig.move_to({target}));
  rig.clear_trace();
  target[0] = axis.pos_max;
  ASSERT_TRUE(rig.move_to({target}));

  const double ideal = (axis.pos_max - axis.pos_min) / axis.vel_max + rig.common().cfg.robot.joints[0].acc_time;
  EXPECT_LE(rig.trace().moving_time(), 1.10 * ideal + mot_filter_get_stop_delay());
  EXPECT_NEAR(rig.trace().peak_speed_ratio(), 1, 0.01);
}

TEST(Blending, CornerKeepsMovingAndLeavesThePathOnlyInsideItsZone) {
  struct Corner {
    double degrees, zone, least_speed;
  };
  MotionRig rig;
  for (const auto [degrees, zone, least_speed] : {Corner{1, 0.02, 0.99 * kSpeed},
                                                  {30, 0.02, 0.99 * kSpeed},
                                                  {90, 0.05, 0.8 * kSpeed},
                                                  {90, 0.001, 0.01},
                                                  {160, 0.02, 0.01}}) {
    SCOPED_TRACE(testing::Message() << degrees << " degrees, zone " << zone);
    const MATH64_Frame3 start = rig.pose();
    const MATH64_Frame3 corner = moved(start, kUnitY * 0.2);
    const MATH64_Frame3 end = moved(corner, MATH64_Rotation3RotZ(degrees * MATH_DegToRad) * kUnitY * 0.2);
    rig.clear_trace();
    queue_line(rig, corner, {.speed = kSpeed, .zone = zone});
    queue_line(rig, end, {.speed = kSpeed});
    ASSERT_TRUE(rig.finish()) << rig.log().dump();

    const Trace& trace = rig.trace();
    const double stray_outside_zone = trace.peak([&](int i) {
      const MATH64_Vector3 at = trace.pose(i).pos;
      if (distance(at, corner.pos) < zone) return 0.0;
      return std::min(distance_from_line(at, start.pos, corner.pos), distance_from_line(at, corner.pos, end.pos));
    });
    EXPECT_LE(stray_outside_zone, kPathTolerance);
    EXPECT_LE(trace.closest_approach(corner.pos), zone);
    const SpeedRange speeds = speeds_between_ends(trace, 2 * kRampLength);
    EXPECT_GE(speeds.slowest, least_speed);
    EXPECT_LE(speeds.fastest, 1.01 * kSpeed);
    queue_line(rig, start, {.speed = 2});
    ASSERT_TRUE(rig.finish());
  }
}

TEST(Blending, PolygonOfShortLinesRunsAtAnEvenSpeed) {
  // Chords of 5 mm on a circle, as a post-processor writes them. At 2 degrees they join without a blend, at 6 with one.
  for (const double degrees : {2, 6}) {
    SCOPED_TRACE(degrees);
    MotionRig rig;
    MATH64_Frame3 corner = rig.pose();
    for (int chord = 0; chord < 40; ++chord) {
      corner.pos += MATH64_Rotation3RotZ(chord * degrees * MATH_DegToRad) * kUnitY * 0.005;
      queue_line(rig, corner, {.speed = 0.05, .zone = 0.002});
    }
    ASSERT_TRUE(rig.finish());
    const SpeedRange speeds = speeds_between_ends(rig.trace(), 0.02);
    EXPECT_NEAR(speeds.slowest, 0.05, 0.001);
    EXPECT_NEAR(speeds.fastest, 0.05, 0.001);
  }
}

TEST(Blending, OnlyAZoneWhoseNextMoveComesInTimeAvoidsTheStop) {
  MotionRig rig;
  const auto slowest_over_two_moves = [&](double zone, double pause, double second_step) {
    const MATH64_Col home = rig.joints().robot;
    const MATH64_Col first = home + make_col({0.3});
    rig.clear_trace();
    queue_joints(rig, first, {.speed = 0.2, .zone = zone});
    rig.run_for(pause);
    queue_joints(rig, first + make_col({0.3, second_step}), {.speed = 0.2});
    EXPECT_TRUE(rig.finish());
    const double slowest = speeds_between_ends(rig.trace(), 0.1).slowest;
    EXPECT_TRUE(rig.move_to({home}));
    return slowest;
  };
  EXPECT_GT(slowest_over_two_moves(0.3, 0, 0.2), 0.3) << "blended";
  EXPECT_GT(slowest_over_two_moves(0.3, 0, 0), 0.3) << "straight on";
  EXPECT_LT(slowest_over_two_moves(0, 0, 0), 0.005) << "no zone";
  EXPECT_LT(slowest_over_two_moves(0.3, 0.7, 0.2), 0.005) << "the zone is given up";
}

TEST(Blending, MoveStraightBackReachesItsTurningPointWhateverTheZone) {
  MotionRig rig;
  const MATH64_Frame3 start = rig.pose();
  const MATH64_Frame3 far = moved(start, {0, 0.2, 0});
  queue_line(rig, far, {.speed = 1, .zone = 0.05});
  queue_line(rig, start, {.speed = 1});
  ASSERT_TRUE(rig.finish());
  EXPECT_LE(rig.trace().closest_approach(far.pos), kPathTolerance);
  EXPECT_TRUE(is_at(rig, start));
}

TEST(Spline, RunsThroughItsKnotsWithoutSlowingDown) {
  MotionRig rig;
  const std::array knots{rig.pose(), moved(rig.pose(), {0.1, 0.2, 0}, 0.3), moved(rig.pose(), {0, 0.4, -0.1}, 0.5)};
  for (const int piece : {0, 1}) {
    rig.queue([&] { return mot_move_spline({spline_piece(knots, piece)}, kCfgNone, {}, {.speed = kSpeed}); });
  }
  ASSERT_TRUE(rig.finish()) << rig.log().dump();
  EXPECT_TRUE(is_at(rig, knots[2]));
  EXPECT_LE(rig.trace().closest_approach(knots[1].pos), 0.2 * kMillimetre);
  expect_steady_speed(rig.trace(), kSpeed);
  EXPECT_FALSE(has_message(rig, 1));
}

TEST(Speed, OverrideLockManualModeAndTheRobotsTopSpeedAllCount) {
  struct Case {
    const char* name;
    mot_op_mode mode;
    double vel_scale;
    mot_move_params params;
    double expected;
  };
  const Case cases[] = {
      {"override", mot_op_mode::Auto, 0.4, {.speed = 0.3}, 0.12},
      {"lock", mot_op_mode::Auto, 0.4, {.speed = 0.2, .addin = {.speed_lock = true}}, 0.2},
      {"rotation speed", mot_op_mode::Auto, 1, {.speed = 0.3, .addin = {.rot_speed = 0.1}}, 0.15},
      {"vmax", mot_op_mode::Auto, 1, {.speed = 2}, 0.3},
      {"manual", mot_op_mode::Manual, 1, {.speed = 2}, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MotionRig rig({.configure = [](mot_cfg& cfg) { cfg.robot.vmax = 0.3; }, .mode = c.mode});
    mot_set_vel_scale(c.vel_scale);
    queue_line(rig, moved(rig.pose(), {0, 0.3, 0}, 0.2), c.params);
    ASSERT_TRUE(rig.finish());
    expect_steady_speed(rig.trace(), c.expected);
  }
}

TEST(Speed, OverrideTakesEffectWithinTheMove) {
  MotionRig rig;
  const auto speed_now = [&] { return rig.trace().tool_speed(rig.trace().size() - 5); };
  queue_line(rig, moved(rig.pose(), {0, 0.6, 0}), {.speed = 0.2});
  for (const double vel_scale : {1.0, 0.01, 0.5}) {
    mot_set_vel_scale(vel_scale);
    rig.run_for(1.5);
    EXPECT_NEAR(speed_now(), 0.2 * vel_scale, 0.002 * vel_scale);
  }
  EXPECT_TRUE(rig.finish());
}

TEST(Speed, ExtremeSettingsStillArrive) {
  struct Case {
    const char* name;
    double length;
    mot_move_params params;
    double dec_time_ratio = 1;
  };
  const Case cases[] = {
      {"1 % acceleration", 0.4, {.speed = 2, .addin = {.acc_ratio = 0.01}}},
      {"1 % acceleration, long braking", 0.05, {.speed = 2, .addin = {.acc_ratio = 0.01}}, 10},
      {"a crawl", 1e-4, {.speed = 1e-4}},
      {"two micrometres", 2e-6, {.speed = 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MotionRig rig({.configure = [&](mot_cfg& cfg) { cfg.motion.move_dec_time_ratio = c.dec_time_ratio; }});
    const MATH64_Frame3 target = moved(rig.pose(), kUnitY * c.length);
    queue_line(rig, target, c.params);
    ASSERT_TRUE(rig.finish(40)) << rig.log().dump();
    EXPECT_LT(distance(rig.pose().pos, target.pos), 1e-7);
    EXPECT_LE(rig.trace().peak_acceleration_ratio(), c.params.addin.acc_ratio > 0 ? 0.012 : 1);
  }
}

TEST(Speed, DecelerationRatioLengthensOnlyTheBraking) {
  const auto time_with = [](double ratio) {
    MotionRig rig({.configure = [&](mot_cfg& cfg) { cfg.motion.move_dec_time_ratio = ratio; }});
    queue_joints(rig, rig.joints().robot + make_col({1.5}), {.speed = 0.3});
    EXPECT_TRUE(rig.finish());
    return rig.trace().moving_time();
  };
  // Braking for twice `acc_time` in place of once costs half of that.
  EXPECT_NEAR(time_with(2) - time_with(1), 0.4 / 2, 0.05);
}

}  // namespace
}  // namespace tesmar::test
