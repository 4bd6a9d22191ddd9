#include "controller/core/system_info.h"
#include "controller/devices/ethercat/ecat_app.h"
#include "controller/devices/plc/plc.h"
#include "tests/controller/motion/core/helpers.h"
#include "tests/support/allocation_counter.h"

namespace tesmar::test {
namespace {

TEST(MotionCycle, TakesAJointMoveToTheDrivesAndIsBusyFromAcceptanceToArrival) {
  for (const Arm arm : {Arm::SixAxis, Arm::Scara, Arm::Delta}) {
    MotionRig rig({.arm = arm, .ext_axes = 2, .base_axes = true});
    mot_joint_target target = with_joint(rig, 0, 0.8);
    target.ext = make_col({0.5, -0.5});
    target.base = make_col({0.1, 0.2, -0.3});

    const mot_move_id id = mot_move_j(target, {.speed = 1, .addin = {.tag = 1LL << 40}});
    EXPECT_TRUE(status().busy);
    EXPECT_FALSE(mot_ready_for_move_cmd());
    EXPECT_EQ(mot_move_j(target, {.speed = 1}), kMoveBusy);
    ASSERT_TRUE(rig.finish()) << rig.log().dump();

    const mot_motion_info info = status();
    EXPECT_EQ(info.state, MOT_STATE_READY);
    EXPECT_EQ(info.move.id, id);
    EXPECT_EQ(info.move.tag, 1LL << 40);
    EXPECT_GE(info.move.fraction, 0.999999);
    EXPECT_TRUE(MATH64_ColEqual2(info.joints.robot, *target.robot, 1e-7));
    EXPECT_TRUE(MATH64_ColEqual2(info.joints.ext, *target.ext, 1e-7));
    EXPECT_TRUE(MATH64_ColEqual2(info.joints.base, *target.base, 1e-7));
    EXPECT_GT(info.axes[0].joint_vel_max, 0.5);
    EXPECT_LT(info.axes[0].pos_err_max, 1e-5) << "the feedback is compared with the wrong set-point";
    EXPECT_LE(rig.trace().peak_speed_ratio(), 1.01);
    EXPECT_EQ(rig.log().errors(), "");
  }
}

TEST(MotionCycle, FollowsCoupledReversedAndVirtualAxes) {
  MotionRig rig({.ext_axes = 2, .configure = [](mot_cfg& cfg) {
                   cfg.robot.couple54 = 0.02;
                   cfg.robot.couple65 = -0.03;
                   cfg.robot.joints[4].inverse = true;
                   cfg.ext.joints[0].node_id = 0;
                 }});
  const mot_joint_target target{.robot = make_col({0, 0, 0, 1, 1, 0}), .ext = make_col({0.7, 0})};
  ASSERT_TRUE(rig.move_to(target)) << rig.log().dump();

  const mot_motion_info info = status();
  EXPECT_TRUE(MATH64_ColEqual2(info.joints.robot, *target.robot, 1e-7));
  EXPECT_NEAR(info.joints.ext[0], 0.7, 1e-7);
  EXPECT_NEAR(info.axes[4].fbk_motor_pos, (1 + 0.02 - MATH_Pi / 2) * 81, 1e-5);
  EXPECT_NEAR(info.axes[5].fbk_motor_pos, (1 - MATH_Pi / 2) * -0.03 * 51, 1e-5);
  EXPECT_EQ(info.axes[4].enc_value, bus::drive_position(5));
  EXPECT_GT(info.axes[4].enc_value, 0);

  // A virtual axis echoes truncated counts: it must not creep while its echo is taken for its position.
  mot_disable();
  rig.run_for(2);
  EXPECT_EQ(status().joints, info.joints);
}

TEST(MotionCycle, AllocatesNothing) {
  MotionRig rig({.mode = mot_op_mode::Manual});
  const MATH64_Frame3 start = rig.pose();
  const mot_path_event event{.output = {.kind = mot_signal_kind::DO, .index = kSpareDo, .value = 1}};
  ASSERT_GT(mot_move_l({.frame = moved(start, {0, 0.01, 0})}, {}, {.speed = 0.1, .addin = {.event = event}}), 0);

  std::size_t allocations = 0;
  const auto run_cycles = [&](int cycles) {
    while (cycles-- > 0) {
      const AllocationCounter counter;
      mot_rt_loop();
      allocations += counter.count();
      for (int i = 0; i < ECAT_SRV_INT_NUM; ++i) ecat_app_loop(ecat_get_time_ns());
    }
    return status().state;
  };
  EXPECT_EQ(run_cycles(5), MOT_STATE_MOVE);
  mot_stop(mot_wait::No);
  EXPECT_EQ(run_cycles(50), MOT_STATE_ENABLE);
  mot_backup(mot_backup_mode::Take, mot_wait::No);
  mot_get_ready(mot_wait::No);
  run_cycles(1);
  EXPECT_EQ(mot_restore(mot_wait::No), mot_restore_result::Restored);
  EXPECT_EQ(run_cycles(100), MOT_STATE_READY);
  EXPECT_TRUE(io_read_ext_do(kSpareDo));
  bus::inject_drive_fault(1, 0x2310);
  EXPECT_EQ(run_cycles(3), MOT_STATE_ERROR);
  EXPECT_EQ(allocations, 0U);
}

TEST(MotionCycle, ABurstOfPassesLosesNoSetPoints) {
  MotionRig rig;
  const MATH64_Frame3 start = start_long_line(rig);
  for (int pass = 0; pass < 10; ++pass) mot_rt_loop();
  ASSERT_TRUE(rig.finish());
  EXPECT_LT(rig.trace().peak([&](int i) { return rig.trace().tool_speed(i); }), 0.253);
  EXPECT_EQ(rig.log().errors(), "");
  EXPECT_NEAR(rig.pose().pos.y - start.pos.y, 0.5, 1e-6) << "idle before the motors had arrived";
}

TEST(Enabling, TakesAnEdgeOfTheSwitchAndKeepsTheDelaysAroundTheBrake) {
  MotionRig rig({.mode = mot_op_mode::Manual, .enabled = false});
  const auto drives_on = [] { return bus::last_set_point(1).enabled && bus::last_set_point(6).enabled; };
  const auto brake_released = [] { return io_read_sys_do(kSysDoBrakeReleased); };
  EXPECT_FALSE(mot_auto_enable());
  EXPECT_FALSE(mot_get_ready(mot_wait::Yes));

  // Turned by hand while off: enabling must not pull the motor back.
  bus::set_drive_position(1, 5'000'000);
  rig.run_for(0.05);
  io_write_sys_di(kSysDiEnablingSwitch, true);
  ASSERT_TRUE(rig.run_until(drives_on, 2));
  double since = rig.seconds();
  ASSERT_TRUE(rig.run_until(brake_released, 2));
  EXPECT_NEAR(rig.seconds() - since, 0.1 + ECAT_SRV_LOOP_TIME, ECAT_SRV_LOOP_TIME);
  EXPECT_EQ(status().state, MOT_STATE_ENABLE);
  EXPECT_NEAR(bus::drive_position(1), 5'000'000, 1);
  EXPECT_TRUE(plc_get_sm(50) && plc_get_sm(110 + MOT_STATE_ENABLE) && plc_get_sm(120) && plc_get_sm(1));
  EXPECT_EQ(mot_move_j(with_joint(rig, 0, 0), {.speed = 1}), kMoveWrongState);

  io_write_sys_di(kSysDiEnablingSwitch, false);
  ASSERT_TRUE(rig.run_until([&] { return !brake_released(); }, 1));
  since = rig.seconds();
  ASSERT_TRUE(rig.run_until([&] { return !drives_on(); }, 1));
  EXPECT_NEAR(rig.seconds() - since, 0.1 + ECAT_SRV_LOOP_TIME, ECAT_SRV_LOOP_TIME);
  EXPECT_EQ(status().state, MOT_STATE_DISABLE);

  // A switch that is held through a change of mode is no request.
  rig.set_mode(mot_op_mode::Remote);
  io_write_sys_di(kSysDiEnablingSwitch, true);
  rig.run_for(0.1);
  rig.set_mode(mot_op_mode::Manual);
  rig.run_for(0.5);
  EXPECT_EQ(status().state, MOT_STATE_DISABLE);
}

TEST(Enabling, WaitsForTheExternalDevice) {
  MotionRig rig({.configure = [](mot_cfg& cfg) { cfg.motion.ext_rdy_di = kForcedDi + 1; }, .enabled = false});
  EXPECT_FALSE(rig.enable());
  EXPECT_TRUE(rig.log().has(number_of(MotMsg::ExternalNotReady)));
  io_write_ext_di(kForcedDi, true);
  EXPECT_TRUE(rig.enable());
}

TEST(Enabling, EndsWithAChangeOfModeAfterAStopOnThePath) {
  MotionRig rig;
  const MATH64_Frame3 start = start_long_line(rig);
  rig.set_mode(mot_op_mode::Remote);
  EXPECT_EQ(status().state, MOT_STATE_DISABLE);
  EXPECT_EQ(status().mode, mot_op_mode::Remote);
  EXPECT_LT(rig.pose().pos.y, 0.3);
  EXPECT_LT(distance_from_line(rig.trace(), start), 5e-5);
  EXPECT_LE(rig.trace().peak_acceleration_ratio(), 1.1);
}

TEST(HandGuiding, CarriesTheArmInTorqueModeAndStopsWhenItRunsAway) {
  constexpr int kTorqueMode = 10;
  constexpr double kFriction = 0.4;
  MotionRig rig({.mode = mot_op_mode::Manual, .enabled = false});
  mot_compensation table{};
  table[0].friction.fill(kFriction);
  ASSERT_TRUE(mot_set_compensation(table));
  ASSERT_TRUE(mot_set_drag_go(true));
  io_write_sys_di(kSysDiEnablingSwitch, true);
  ASSERT_TRUE(rig.await_state(MOT_STATE_DRAG));
  rig.run_for(0.2);
  EXPECT_TRUE(status().drag_go);
  EXPECT_EQ(bus::last_set_point(2).mode, kTorqueMode);
  const int unloaded = bus::last_set_point(2).torque;
  EXPECT_LT(unloaded, -50) << "joint 2 holds the arm against gravity";
  mot_set_load({.mass = 5});
  rig.run_for(0.2);
  EXPECT_NEAR(bus::last_set_point(2).torque - unloaded, -5 * 9.81 * 0.64 / 121 / 4.77 * 1000, 2);

  double speed = 0.2;  // rad/s of joint 1
  rig.every(0.001, [&] {
    bus::set_drive_position(1, bus::drive_position(1) + std::lround(speed * 0.001 * 121 * (1 << 23) / (2 * MATH_Pi)));
  });
  rig.run_for(1);
  EXPECT_EQ(status().state, MOT_STATE_DRAG);
  EXPECT_NEAR(status().joints.robot[0], 0.2, 0.01);
  EXPECT_NEAR(bus::last_set_point(1).torque, 0.6 * kFriction / 4.77 * 1000, 1);

  speed = 1;
  ASSERT_TRUE(rig.run_until([] { return status().state != MOT_STATE_DRAG; }, 0.1));
  speed = 0;
  const double stopped_at = status().joints.robot[0];
  ASSERT_TRUE(rig.await_state(MOT_STATE_DISABLE));
  EXPECT_TRUE(rig.log().has(number_of(MotMsg::DragTooFast)));
  EXPECT_NEAR(status().joints.robot[0], stopped_at, 0.002) << "the drives must hold where the arm was left";
}

TEST(HandGuiding, IsRefusedInAutomaticModeWithPowerOnAndWithoutTheTorqueSetPoint) {
  MotionRig rig({.configure = [](mot_cfg& cfg) { cfg.motion.ref_trq = false; }});
  EXPECT_FALSE(mot_set_drag_go(true));
  rig.set_mode(mot_op_mode::Manual);
  EXPECT_FALSE(mot_set_drag_go(true));
  ASSERT_TRUE(rig.enable());
  EXPECT_FALSE(mot_set_drag_go(true));
  for (const int message : {107054, 107055, 107056}) EXPECT_EQ(rig.log().count(message), 1) << message;
}

TEST(TuningProbe, RevealsTheFrictionAndInertiaThatTheModelLacks) {
  constexpr double kRated = 4.77;
  MotionRig rig;
  bus::set_mechanics(1, {.friction = 80});
  mot_compensation table{};
  mot_set_tuning_mode(true, table);
  const auto swing = [&] {
    for (const double angle : {1.0, 0.0}) {
      rig.queue([&] { return mot_move_j(with_joint(rig, 0, angle), {.speed = 0.3}); });
      EXPECT_TRUE(rig.finish());
    }
    return mot_get_probe_info()[0];
  };
  const mot_joint_probe untuned = swing();
  ASSERT_GT(untuned.positive_cruise.count, 20U);
  EXPECT_NEAR(untuned.positive_cruise.trq_err_sum / untuned.positive_cruise.count, 0.08 * kRated, 0.01);
  EXPECT_NEAR(untuned.negative_cruise.trq_err_sum / untuned.negative_cruise.count, -0.08 * kRated, 0.01);
  EXPECT_EQ(mot_get_probe_info()[0].positive_cruise.count, 0U);

  constexpr double kInertia = 0.001;
  table[0].friction.fill(0.5);
  mot_set_tuning_mode(true, table);
  bus::set_mechanics(1, {.inertia = kInertia / kRated * 1000});
  const mot_joint_probe tuned = swing();
  EXPECT_NEAR(tuned.positive_cruise.model_trq_max - untuned.positive_cruise.model_trq_max, 0.5, 1e-3);
  EXPECT_NEAR((tuned.positive_acc.fbk_trq_max - tuned.positive_acc.model_trq_max) / tuned.positive_acc.acc_max,
              kInertia, 0.05 * kInertia);
}

}  // namespace
}  // namespace tesmar::test
