#include <limits>

#include "controller/kinematics/robot.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "tests/controller/motion/core/helpers.h"

namespace tesmar::test {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(MoveInterface, RefusesUnsoundInputWithTheMessageThatNamesIt) {
  MotionRig rig({.ext_axes = 1});
  const MATH64_Frame3 here = rig.pose();
  const MATH64_Frame3 broken{{0, kNan, 0}};
  const mot_move_params plain{.speed = 0.1};
  const auto search = [](double length, double speed) {
    return mot_search_l({.direction = kUnitZ, .length = length, .speed = speed}, {}, {});
  };
  const std::pair<int, std::function<mot_move_id()>> cases[] = {
      {117, [&] { return mot_move_l({here}, {.tool = broken}, plain); }},
      {118, [&] { return mot_move_p({here}, {.user = broken}, plain); }},
      {119, [&] { return mot_move_j({}, {.speed = 1, .load = {.mass = kNan}}); }},
      {120,
       [&] {
         return mot_move_j({.robot = make_col({0, 0, 0, 0})}, plain);
       }},
      {121, [&] { return mot_inc_j({.ext = make_col({kNan})}, plain); }},
      {122, [&] { return mot_move_l({.frame = here, .base = make_col({0})}, {}, plain); }},
      {123, [&] { return mot_move_c(broken, {here}, {}, plain); }},
      {123, [&] { return mot_inc_rot({.pose = {.rx = kNan}}, {}, plain); }},
      {124, [&] { return mot_move_c2(broken.pos, kUnitZ, {here}, {}, plain); }},
      {125, [&] { return mot_move_c2({}, broken.pos, {here}, {}, plain); }},
      {126, [&] { return mot_move_rot(kUnitZ, kNan, {}, {}, plain); }},
      {181, [&] { return search(kNan, 1); }},
      {183, [&] { return search(0, 1); }},
      {184, [&] { return search(1, -1); }},
      {38, [&] { return mot_move_j_door({}, 0.1, plain); }},
      {40, [&] { return mot_move_l({here}, {}, {.speed = kNan}); }},
      {40, [&] { return mot_move_coord({.ext = make_col({1})}, mot_path_type_enum::World, plain); }},
      {40, [&] { return mot_move_l({here}, {}, {.speed = 1, .addin = {.until = mot_signal{.index = 256}}}); }},
  };
  for (const auto& [message, move] : cases) {
    rig.log().clear();
    EXPECT_EQ(move(), kMoveInvalidInput) << message;
    EXPECT_TRUE(rig.log().has(107000 + message)) << message << rig.log().dump();
  }
  EXPECT_FALSE(status().busy);
}

TEST(MoveInterface, AFloodOfOverridesLosesNothingAndALockedMoveIgnoresThem) {
  MotionRig rig;
  for (int i = 0; i < 1000; ++i) mot_set_vel_scale(i);
  mot_set_vel_scale(-1);
  EXPECT_EQ(status().vel_scale, 0.01);
  mot_set_vel_scale(0.4);

  const MATH64_Frame3 start = rig.pose();
  for (const bool locked : {false, true}) {
    rig.clear_trace();
    queue_line(rig, moved(start, {0, locked ? 0 : 0.2, 0}), {.speed = 0.25, .addin = {.speed_lock = locked}});
    ASSERT_TRUE(rig.finish());
    EXPECT_NEAR(rig.trace().peak([&](int i) { return rig.trace().tool_speed(i); }), locked ? 0.25 : 0.1, 0.002);
  }
}

TEST(MoveInterface, ServoTrackingGoesHalfWayAlongAnOffsetInTheToolsFrame) {
  MotionRig rig;
  const MATH64_Frame3 start = rig.pose();
  ASSERT_GT(mot_srv_track_tcp({{0, 0, 0.04}}, {}, {}, 0.1), 0);
  ASSERT_TRUE(rig.finish());
  EXPECT_TRUE(MATH64_Frame3Equal2(rig.pose(), moved(start, {0, 0, -0.02}), 1e-6));
}

TEST(GuidedMotion, PlaysItsSamplesInTheirOwnTimeAndShutsOutOtherMoves) {
  constexpr int kSamples = 200;
  constexpr double kPeriod = 0.016;
  const auto angle_at = [](double progress) { return 0.2 * (1 - std::cos(2 * MATH_Pi * progress)); };
  MotionRig rig;
  const MATH64_Col start = rig.joints().robot;
  const auto batch_from = [&](int first) {
    mot_egm_batch batch;
    for (mot_egm_target& sample : batch) {
      sample = {.time = kPeriod, .progress_start = 1.0 * first / kSamples, .progress_end = 1.0 * ++first / kSamples};
      std::ranges::copy(start, sample.values.begin());
      sample.values[0] = angle_at(sample.progress_end);
    }
    return batch;
  };
  EXPECT_EQ(mot_move_egm(batch_from(0), {}), kMoveWrongState);
  ASSERT_TRUE(mot_start_egm(0));
  EXPECT_EQ(mot_move_j({start}, {.speed = 1}), kMoveGuided);
  mot_egm_batch hasty = batch_from(0);
  hasty[2].time = 0.0005;
  EXPECT_EQ(mot_move_egm(hasty, {}), kMoveInvalidInput);
  EXPECT_NE(rig.log().text_of(107263).find("target 3"), std::string::npos);

  // From the real-time thread, one batch a cycle, as a player would. It takes READY for the end.
  int sent = 0;
  bool ended = false;
  double worst_progress = 0;
  rig.every(kPeriod, [&] {
    const mot_motion_info info = status();
    ended |= sent == kSamples && info.state == MOT_STATE_READY;
    if (info.move.guided)
      worst_progress = std::max(worst_progress, std::abs(angle_at(info.move.fraction) - info.joints.robot[0]));
    if (sent < kSamples && mot_move_egm(batch_from(sent), {}) > 0) sent += 4;
  });
  rig.run_for(1);
  EXPECT_FALSE(mot_stop_egm());
  ASSERT_TRUE(rig.run_until([&] { return ended; }, 10)) << rig.log().dump();

  EXPECT_TRUE(status().move.guided);
  EXPECT_NEAR(status().move.fraction, 1, 1e-9);
  EXPECT_LT(worst_progress, 0.03);
  EXPECT_NEAR(rig.trace().moving_time(), kSamples * kPeriod, 0.15 * kSamples * kPeriod);
  EXPECT_NEAR(rig.trace().peak([&](int i) { return rig.trace()[i].position[0]; }), 0.4, 1e-4);
  EXPECT_TRUE(MATH64_ColEqual2(rig.joints().robot, start, 1e-7));
  ASSERT_TRUE(mot_stop_egm());
  EXPECT_TRUE(rig.move_to(with_joint(rig, 0, 0.1)) && !status().move.guided);
}

TEST(Conversions, AgreeWithEachOtherInEveryKindOfCell) {
  const MotionRig rig({.ext_axes = 3,
                       .base_axes = true,
                       .configure =
                           [](mot_cfg& cfg) {
                             cfg.ext.mount_on_robot = 3;
                             cfg.robot.base = {0.1, 0.2, 0.3, 0.1, 0, 0.4};
                           },
                       .enabled = false});
  const mot_joints joints{make_col({0.3, 0.2, -0.1, 0.5, 1.1, -0.7}), make_col({0.4, -0.6, 0.05}),
                          make_col({0.1, -0.2, 0.3})};
  using enum mot_path_type_enum;
  for (const mot_path_type_enum path_type : {World, FixedTool, Ext2, Ext12, Base}) {
    SCOPED_TRACE(static_cast<int>(path_type));
    const mot_frames frames{MATH64_Frame3Init4(0.5, 0.1, 0.2, 0.1, 0.2, 0.3),
                            MATH64_Frame3Init4(0.01, 0.02, 0.15, 0.3, 0, 0.1), path_type};
    const MATH64_Frame3 target = mot_get_target_by_joint(joints, frames);
    const MATH64_Frame3 flange = mot_get_tool0_by_rob_target(target, joints, frames);
    EXPECT_TRUE(MATH64_Frame3Equal(flange, rob_fwd_kine(rig.common().robot, {}, joints.robot)));
    EXPECT_TRUE(MATH64_Frame3Equal(mot_get_rob_target_by_tool0(flange, joints, frames), target));

    const mot_joints nearby{joints.robot * 0.9, joints.ext, joints.base};
    EXPECT_TRUE(
        MATH64_ColEqual2(mot_get_joint_by_target(target, nearby, frames).value_or(MATH64_Col{}), joints.robot, 1e-9));
    EXPECT_FALSE(mot_get_joint_by_target(moved(target, {5, 0, 0}), nearby, frames));
  }
}

TEST(Conversions, CalibrateAnExternalAxisFromTouchesOfOneMark) {
  MotionRig rig({.ext_axes = 3, .enabled = false});
  const mot_frames on_table{.tool = {{0, 0, 0.1}}, .path_type = mot_path_type_enum::Ext1};
  std::array<mot_joints, 3> samples;
  for (int i = 0; i < 3; ++i) {
    samples[i] = rig.joints();
    samples[i].ext[0] = 0.3 + 0.7 * i;
    samples[i].robot =
        mot_get_joint_by_target({{0.1, 0, 0}, MATH64_Rotation3RotY(MATH_Pi)}, samples[i], on_table).value();
  }
  EXPECT_TRUE(
      MATH64_Frame3Equal2(mot_calib_coord(on_table.tool, samples, 0).value(), rig.common().ext_frames[0], 1e-8));
  EXPECT_FALSE(mot_calib_coord(on_table.tool, samples, 2) || mot_calib_coord(on_table.tool, samples, 3));
  EXPECT_EQ(rig.log().count(107057), 1);

  mot_cfg cfg = mot_get_cfg();
  cfg.ext.joints[2].type = 0;
  ASSERT_TRUE(mot_set_cfg(cfg));
  EXPECT_FALSE(mot_calib_coord(on_table.tool, samples, 2));
  EXPECT_TRUE(rig.log().has(107058));
}

}  // namespace
}  // namespace tesmar::test
