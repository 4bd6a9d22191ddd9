// The special moves, the hand-overs between planners, and what is refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "controller/core/system_info.h"
#include "controller/devices/plc/plc.h"
#include "controller/motion/planner/frames.h"
#include "tests/controller/motion/planner/path_measures.h"
#include "tests/controller/motion/planner/random_program.h"

namespace tesmar::test {
namespace {

constexpr double kPathTolerance = 0.05 * kMillimetre;
constexpr int kRelay = 300;

/// Notes where the robot is when a path event sets the relay.
class EventWatch {
 public:
  explicit EventWatch(MotionRig& rig) {
    rig.every(ECAT_COM_TIME, [this, &rig] {
      if (!plc_get_m(kRelay)) return;
      plc_set_m(kRelay, false);
      places.push_back(rig.joints());
    });
  }

  static mot_move_addin option(mot_trigger_type trigger, double offset) {
    return {.event = mot_path_event{trigger, offset, {.kind = mot_signal_kind::M, .index = kRelay, .value = 1}}};
  }

  std::vector<mot_joints> places;
};

TEST(DoorMove, LiftsTraversesAndLowersWithEachEventInItsStage) {
  constexpr int kLift = 2;
  constexpr double kHeight = -0.02;
  MotionRig rig({.arm = Arm::Scara});
  EventWatch events(rig);
  const MATH64_Col home = rig.joints().robot;
  const MATH64_Frame3 home_pose = rig.pose();
  const MATH64_Col away = home + make_col({1, -0.3, -0.05, 0.5});

  const mot_move_id id = rig.queue([&] {
    return mot_move_j_door({away}, kHeight,
                           {.speed = 0.3, .addin = EventWatch::option(mot_trigger_type::EndTime, 0.1)});
  });
  ASSERT_TRUE(rig.finish()) << rig.log().dump();
  EXPECT_TRUE(MATH64_ColEqual2(rig.joints().robot, away, 1e-6));
  EXPECT_EQ(mot_get_motion_info().move.id, id + 2);
  const Trace& trace = rig.trace();
  EXPECT_LT(trace.peak([&](int i) {
    const MATH64_Col at = trace.joints(i).robot;
    return std::min({std::abs(at[0] - home[0]), std::abs(at[0] - away[0]), kHeight - at[kLift]});
  }),
            1e-4)
      << "it may only swing at the door's height";
  ASSERT_EQ(events.places.size(), 1U);
  EXPECT_NEAR(events.places[0].robot[0], away[0], 1e-6);
  EXPECT_NEAR(events.places[0].robot[kLift], away[kLift] + 0.1 * 0.3, 0.01);

  rig.clear_trace();
  rig.queue([&] {
    return mot_move_p_door({home_pose}, kHeight, {},
                           {0.3, 0.3, {}, EventWatch::option(mot_trigger_type::StartTime, 0.1)});
  });
  ASSERT_TRUE(rig.finish()) << rig.log().dump();
  EXPECT_TRUE(is_at(rig, home_pose));
  EXPECT_NEAR(trace.peak([&](int i) { return trace[i].position[kLift]; }), kHeight, 1e-6);
  EXPECT_GT(speeds_between_ends(trace, 0.03).slowest, 0.05) << "the corners are blended";
  ASSERT_EQ(events.places.size(), 2U);
  EXPECT_NEAR(events.places[1].robot[0], away[0], 1e-6);
}

TEST(EmptyMove, CompletesAndFiresItsEventBehindTheMoveBeforeIt) {
  MotionRig rig;
  EventWatch events(rig);
  const MATH64_Frame3 target = moved(rig.pose(), kUnitY * 0.1);
  queue_line(rig, target, {.speed = 0.25});
  for (const std::size_t fired : {1, 2}) {  // While that move runs, and at rest.
    const mot_move_id id =
        queue_line(rig, target, {.speed = 0.25, .addin = EventWatch::option(mot_trigger_type::AtEnd, 0)});
    ASSERT_TRUE(rig.finish());
    rig.run_for(0.1);
    EXPECT_EQ(mot_get_motion_info().move.id, id);
    EXPECT_EQ(mot_get_motion_info().move.fraction, 1);
    ASSERT_EQ(events.places.size(), fired);
    EXPECT_LT(distance(GetSegmentTargetFrame(rig.common(), events.places.back(), {}).pos, target.pos), 3 * kMillimetre);
  }
}

TEST(CoordinatedMotion, ToolKeepsItsPoseOrItsLineOnTheTurningWork) {
  MotionRig rig({.ext_axes = 2, .base_axes = true});
  const mot_frames on_table{.path_type = mot_path_type_enum::Ext12};
  const MATH64_Frame3 start = rig.pose(on_table);
  const Trace& trace = rig.trace();

  for (const auto& [ext, zone] : {std::pair{make_col({0.5, 0}), 0.3}, {make_col({0.5, 0.3}), 0.0}}) {
    rig.queue([&] {
      return mot_move_coord({.ext = ext, .base = make_col({0.05, 0, 0})}, on_table.path_type, {0.5, zone});
    });
  }
  ASSERT_TRUE(rig.finish()) << rig.log().dump();
  EXPECT_TRUE(MATH64_ColEqual2(rig.joints().ext, make_col({0.5, 0.3}), 1e-6));
  EXPECT_LE(trace.peak([&](int i) { return distance(trace.pose(i, on_table).pos, start.pos); }), kPathTolerance);

  rig.clear_trace();
  const MATH64_Frame3 end = moved(start, {0.1, -0.1, 0.2});
  rig.queue([&] { return mot_move_l({.frame = end, .ext = make_col({0, 0})}, on_table, {.speed = 0.1}); });
  ASSERT_TRUE(rig.finish()) << rig.log().dump();
  EXPECT_LE(trace.peak([&](int i) { return distance_from_line(trace.pose(i, on_table).pos, start.pos, end.pos); }),
            kPathTolerance);
  EXPECT_NEAR(speeds_between_ends(trace, 0.04, on_table).slowest, 0.1, 0.001);
}

TEST(SynchronisedAxis, FollowsItsJointOnLinesButRefusesSplines) {
  MotionRig rig({.ext_axes = 1, .configure = [](mot_cfg& cfg) { cfg.ext.sync[0] = 1; }});
  queue_line(rig, moved(rig.pose(), kUnitY * 0.3), {.speed = 2, .zone = 0.1});
  queue_joints(rig, rig.joints().robot + make_col({0, 0.2}), {.speed = 1});
  ASSERT_TRUE(rig.finish()) << rig.log().dump();
  const Trace& trace = rig.trace();
  EXPECT_LT(trace.peak([&](int i) { return std::abs(trace.joints(i).ext[0] - trace.joints(i).robot[0]); }), 1e-6);
  EXPECT_LE(trace.peak_speed_ratio(), 1.01);

  rig.queue([&] {
    return mot_move_spline({spline_piece({rig.pose(), rig.pose(), rig.pose()}, 0)}, kCfgNone, {}, {.speed = 1});
  });
  EXPECT_FALSE(rig.finish());
  EXPECT_TRUE(has_message(rig, 5));
}

TEST(SynchronisedAxis, MustStartWhereItsJointIsAndBeOfItsKind) {
  for (const auto& [axis, joint, message] : {std::array{1, 5, 253}, {3, 1, 255}}) {
    MotionRig rig({.ext_axes = 3, .configure = [=](mot_cfg& cfg) { cfg.ext.sync[axis - 1] = joint; }});
    EXPECT_FALSE(rig.move_to({rig.joints().robot + make_col({0.1})}));
    EXPECT_THAT(rig.log().text_of(107000 + message),
                testing::ContainsRegex("ext joint " + std::to_string(axis) + ".*robot joint " + std::to_string(joint)));
  }
}

TEST(AutoAdjust, TurnsTheToolTheWayThatTheLastJointPrefers) {
  for (const bool adjust : {false, true}) {
    MotionRig rig({.configure = [=](mot_cfg& cfg) { cfg.motion.auto_adjust_rot_angle = adjust; }});
    // Joint 1 swings by 30 degrees, so 170 degrees of the tool against it are 200 of joint 6, and the other way 160.
    const MATH64_Frame3 start = rig.pose();
    queue_line(rig, {MATH64_Rotation3RotZ(30 * MATH_DegToRad) * start.pos, moved(start, {}, -170 * MATH_DegToRad).rot},
               {.speed = 1});
    ASSERT_TRUE(rig.finish()) << rig.log().dump();
    EXPECT_NEAR(std::abs(rig.joints().robot[5]) * MATH_RadtoDeg, adjust ? 160 : 200, 1e-3);
  }
}

TEST(Increments, CountInTheFrameThatTheyName) {
  MotionRig rig({.configure = [](mot_cfg& cfg) { cfg.robot.base.rz = MATH_Pi / 2; }});
  const mot_frames frames{.user = {.rot = MATH64_Rotation3RotY(MATH_Pi / 2)}};
  const std::pair<mot_inc_frame, MATH64_Vector3> axes[] = {{mot_inc_frame::World, kUnitX},
                                                           {mot_inc_frame::RobotBase, kUnitY},
                                                           {mot_inc_frame::User, -kUnitZ},
                                                           {mot_inc_frame::Tool, -kUnitY}};
  for (const auto& [frame, x_axis] : axes) {
    const MATH64_Frame3 start = rig.pose();
    rig.queue([&] { return mot_inc_l({frame, {.x = 0.01}}, frames, {.speed = 0.25}); });
    rig.queue([&] { return mot_inc_rot({frame, {.rx = 0.1}}, frames, {.speed = 1}); });
    ASSERT_TRUE(rig.finish()) << rig.log().dump();
    EXPECT_TRUE(is_at(rig, {start.pos + x_axis * 0.01, MATH64_Rotation3Rot(x_axis, 0.1) * start.rot}));
    rig.queue([&] { return mot_move_p({start}, {}, {.speed = 1}); });
    ASSERT_TRUE(rig.finish());
  }
}

TEST(ServoTracking, GoesHalfTheWay) {
  MotionRig rig;
  const MATH64_Frame3 start = rig.pose();
  rig.queue([] { return mot_srv_track_tcp(MATH64_Frame3Init4(0.04, 0, 0, 0, 0, 0.2), {}, {}, 0.25); });
  ASSERT_TRUE(rig.finish());
  EXPECT_TRUE(is_at(rig, start * MATH64_Frame3Init4(0.02, 0, 0, 0, 0, 0.1)));
}

TEST(HandOvers, ImpossibleCurvesBecomeLinesAndLinesWithoutLengthRotations) {
  MotionRig rig;
  const MATH64_Frame3 start = rig.pose();
  const MATH64_Frame3 end = moved(start, {-0.05, 0.05, 0}, 0.3);
  const MATH64_Frame3 turned = moved(start, {}, 1);
  const MATH64_Vector3 centre = start.pos - kUnitX * 0.05;
  const mot_move_params params{.speed = 0.25};
  struct Case {
    int message;
    MATH64_Frame3 target;
    std::function<mot_move_id()> move;
  };
  const Case cases[] = {
      {11, end, [&] { return mot_move_c(interpolate(start, end, 0.3), {end}, {}, params); }},
      {11, end, [&] { return mot_move_c2(centre, {}, {end}, {}, params); }},
      {99, end, [&] { return mot_move_c2(centre + kUnitY * 0.002, kUnitZ, {end}, {}, params); }},
      {1, end,
       [&] {
         return mot_move_spline({spline_piece({moved(start, kUnitZ * 2e-4), end, turned}, 0)}, kCfgNone, {}, params);
       }},
      {0, turned, [&] { return mot_move_l({turned}, {}, params); }},
      {0, turned, [&] { return mot_move_c2(centre, kUnitZ, {turned}, {}, params); }},
      {0, turned, [&] { return mot_move_rot(unrotate(start.rot, -kUnitZ), -1, {}, {}, {.speed = 1}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    rig.log().clear();
    rig.clear_trace();
    ASSERT_GT(rig.queue(c.move), 0);
    ASSERT_TRUE(rig.finish()) << rig.log().dump();
    const Trace& trace = rig.trace();
    EXPECT_TRUE(is_at(rig, c.target));
    EXPECT_LE(trace.peak([&](int i) { return distance_from_line(trace.pose(i).pos, start.pos, c.target.pos); }),
              kPathTolerance);
    EXPECT_TRUE(c.message == 0 ? rig.log().records().empty() : has_message(rig, c.message)) << rig.log().dump();
    queue_line(rig, start, {.speed = 1});
    ASSERT_TRUE(rig.finish());
  }
}

TEST(MoveErrors, NameTheirCauseAndLeaveTheRobotOnItsPathWithinItsLimits) {
  MotionRig rig({.ext_axes = 3, .base_axes = true});
  const mot_joints home = rig.joints();
  const MATH64_Frame3 start = rig.pose();
  const MATH64_Frame3 near = moved(start, kUnitY * 0.1);
  const MATH64_Frame3 far = moved(start, kUnitX * 2);
  const mot_move_params fast{.speed = 1};
  const mot_move_params until{.speed = 1,
                              .addin = {.until = mot_signal{.kind = mot_signal_kind::M, .index = kRelay, .value = 1}}};
  const auto on_conveyor = [](int id) {
    return mot_move_params{.speed = 1, .addin = {.conveyor = {mot_cnv_mode::Track, id}}};
  };
  struct Case {
    int message;
    const char* part_of_text;
    bool moves;
    std::function<mot_move_id()> move;
  };
  const Case cases[] = {
      {127, "robot joint 5", true,
       [&] {
         return mot_move_j({home.robot + make_col({0, 0, 0, 0, 1})}, fast);
       }},
      {130, "external joint 3", true,
       [&] {
         return mot_move_j({.ext = make_col({0, 0, -1.1})}, fast);
       }},
      {133, "base Y", true,
       [&] {
         return mot_move_j({.base = make_col({0, 1.1, 0})}, fast);
       }},
      {139, "reachability", true, [&] { return mot_move_l({far}, {}, fast); }},
      {44, "id=", false, [&] { return mot_move_p({far}, {}, fast); }},
      {7, "mismatch", false,
       [&] {
         return mot_move_l({near, kCfgValid | kCfgFlip}, {}, fast);
       }},
      {141, "joint 2", false, [&] { return mot_move_l({near}, {}, {.speed = 1, .load = {.mass = 300}}); }},
      {256, "length", false, [&] { return mot_move_l({start}, {}, until); }},
      {180, "too short", false,
       [&] {
         return mot_search_l({*until.addin.until, kUnitZ * 1e-6, 0.1, 0.1}, {}, {});
       }},
      {100, "SYSTART", false, [&] { return mot_move_l({near}, {}, on_conveyor(-1)); }},
      {102, "not active", false, [&] { return mot_move_l({near}, {}, on_conveyor(0)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    rig.log().clear();
    rig.clear_trace();
    ASSERT_GT(rig.queue(c.move), 0);
    EXPECT_FALSE(rig.finish());
    EXPECT_THAT(rig.log().text_of(107000 + c.message), testing::HasSubstr(c.part_of_text)) << rig.log().dump();
    EXPECT_EQ(rig.trace().moving_time() > 0, c.moves);
    EXPECT_LE(rig.trace().peak_limit_excess(), 2e-6);
    EXPECT_LE(rig.trace().peak_acceleration_ratio(), 1.10);
    ASSERT_TRUE(rig.enable() && rig.move_to({home.robot, home.ext, home.base})) << rig.log().dump();
  }
}

}  // namespace
}  // namespace tesmar::test
