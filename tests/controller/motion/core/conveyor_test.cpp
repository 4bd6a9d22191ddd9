#include "controller/core/system_info.h"
#include "tests/controller/motion/core/helpers.h"
#include "tests/controller/motion/planner/random_program.h"

namespace tesmar::test {
namespace {

constexpr double kPulse = 0.00002;
constexpr double kBeltSpeed = 0.2;
constexpr int kEncoderSlave = kIoSlave + 1;

TEST(ConveyorModel, CarriesItsTargetsInOrderAndCountsThoseThatRunOut) {
  cnv_init();
  EXPECT_FALSE(cnv_tgt_list_add_tail(1, {})) << "not active";
  EXPECT_FALSE(cnv_setup(1, {.active = true, .encoder_index = 8}));
  EXPECT_FALSE(cnv_setup(4, {}) || cnv_get(-1));
  ASSERT_TRUE(cnv_setup(1, {.active = true,
                            .is_virtual = true,
                            .vir_pulse_per_second = 100,
                            .len_per_pulse = 0.001,
                            .track_start_pos = 0.25,
                            .track_end_pos = 0.4}));
  for (const cnv_target& target :
       {cnv_target{.offset = 0.1, .tag = 1}, {.offset = 0.35, .tag = 2}, {.latch = -100, .offset = 0.1, .tag = 3}}) {
    ASSERT_TRUE(cnv_tgt_list_add_tail(1, target));
  }
  for (int cycle = 0; cycle < 63; ++cycle) cnv_loop(0.016);

  EXPECT_EQ(cnv_get(1)->count, 100) << "1.6 pulses a cycle";
  EXPECT_DOUBLE_EQ(cnv_get(1)->speed, 0.1);
  EXPECT_EQ(cnv_get_info(1)->missed_end, 1);
  EXPECT_EQ(cnv_tgt_list_take_head(1)->tag, 3);
  EXPECT_FALSE(cnv_tgt_list_take_head(1)) << "the next has not reached the window";
  EXPECT_DOUBLE_EQ(cnv_tgt_list_get_all(1)->targets[0].pos, 0.2);

  while (!cnv_tgt_list_is_full(1)) ASSERT_TRUE(cnv_tgt_list_add_tail(1, {}));
  EXPECT_FALSE(cnv_tgt_list_add_tail(1, {}));
  EXPECT_EQ(cnv_get_info(1)->in_list, 64);
}

/// A belt that runs along the world's y, with an encoder that counts backwards.
class Tracking : public testing::TestWithParam<Arm> {
 protected:
  static MotionRigOptions options() {
    const auto add_encoder = [](const TempCell& files) {
      files.write("local/sim.yml", files.read("local/sim.yml") + "    - {vendor: 0x1234ABCD, product: 0x20001}\n");
    };
    return {.arm = GetParam(), .cell = {.prepare = add_encoder}};
  }

  void SetUp() override {
    ASSERT_TRUE(cnv_setup(0, {.active = true, .is_backward = true, .len_per_pulse = kPulse, .track_end_pos = 2}));
    run_belt(kBeltSpeed);
    rig.run_for(0.3);
    // The tool starts 50 mm above the belt, and a little downstream of where parts are seen.
    belt.user = {home.pos + MATH64_Vector3{0, -0.15, -0.05}, MATH64_Rotation3RotZ(MATH_Pi / 2)};
    pick = {{0, 0.02, 0}, MATH64_Rotation3Inverse(belt.user.rot) * home.rot};
  }

  static void run_belt(double speed) { bus::run_counter(kEncoderSlave, {0x6020, 1}, -speed / kPulse); }

  void take_part() {
    EXPECT_EQ(mot_track_start(0), mot_track_result::NotYet);
    latch = io_read_ext_enc(0);
    ASSERT_TRUE(cnv_tgt_list_add_tail(0, {.latch = latch, .tag = 42}));
    ASSERT_TRUE(rig.run_until([] { return mot_track_start(0) == mot_track_result::Started; }, 1));
  }

  mot_move_id queue_tracked(const MATH64_Frame3& target, double zone = 0) {
    return rig.queue([&] {
      return mot_move_l({.frame = target}, belt,
                        {.speed = 0.5, .zone = zone, .addin = {.conveyor = {.mode = mot_cnv_mode::Track}}});
    });
  }

  /// The largest distance between the tool and a place on the part over the coming time.
  double worst_miss(const MATH64_Frame3& place, double seconds) {
    double worst = 0;
    for (const double end = rig.seconds() + seconds; rig.seconds() < end; rig.run_for(0.002)) {
      const double travel = static_cast<double>(latch - io_read_ext_enc(0)) * kPulse;
      worst = std::max(worst, distance(rig.pose(belt).pos, place.pos + kUnitX * travel));
    }
    return worst;
  }

  void expect_smooth() {
    EXPECT_LE(rig.trace().peak_speed_ratio(), 1.01);
    EXPECT_LE(rig.trace().peak_acceleration_ratio(), 1.1);
    EXPECT_EQ(rig.log().errors(), "");
  }

  MotionRig rig{options()};
  const MATH64_Frame3 home = rig.pose();
  mot_frames belt;
  MATH64_Frame3 pick;
  std::int64_t latch = 0;
};

TEST_P(Tracking, KeepsTheToolWithinAMillimetreOfItsTargetPartAfterPart) {
  for (const double zone : {0.0, 0.01}) {
    SCOPED_TRACE(zone);
    ASSERT_NO_FATAL_FAILURE(take_part());
    EXPECT_EQ(mot_track_start(0), mot_track_result::AlreadyActive);
    EXPECT_EQ(mot_get_cnv_track_ext().tag, 42);
    const MATH64_Frame3 above = moved(pick, {0, 0, 0.03});
    ASSERT_GT(queue_tracked(above, zone), 0);
    const mot_move_id descent = queue_tracked(pick);
    ASSERT_TRUE(rig.finish()) << rig.log().dump();

    EXPECT_LT(worst_miss(pick, 0.3), 0.001);
    const mot_motion_info info = status();
    EXPECT_TRUE(info.state == MOT_STATE_MOVE && !info.busy && info.track.conveyors[0].synchronous);
    EXPECT_TRUE(info.move.id == descent && info.move.fraction == 1);

    ASSERT_GT(queue_tracked(above, zone), 0);
    EXPECT_FALSE(mot_track_end(false));
    ASSERT_TRUE(rig.run_until([] { return mot_track_end(false); }));
    ASSERT_GT(queue_line(rig, home, {.speed = 0.5}), 0);
    ASSERT_TRUE(rig.finish()) << rig.log().dump();
    EXPECT_TRUE(MATH64_Frame3Equal2(rig.pose(), home, 1e-6));
    EXPECT_FALSE(status().track.active || status().track.compensating);
    expect_smooth();
  }
}

TEST_P(Tracking, DrawsAStraightLineOnTheMovingPart) {
  ASSERT_NO_FATAL_FAILURE(take_part());
  queue_tracked(pick);
  const mot_move_id across = queue_tracked(moved(pick, {0, -0.1, 0}));
  ASSERT_TRUE(rig.run_until([&] { return status().move.id == across; }));
  rig.run_for(0.05);
  double worst = 0;
  while (status().busy) {
    const MATH64_Vector3 beside{0, rig.pose(belt).pos.y, 0};
    worst = std::max(worst, worst_miss({beside}, 0.001));
  }
  EXPECT_LT(worst, 0.001);
  EXPECT_NEAR(rig.pose(belt).pos.y, pick.pos.y - 0.1, 1e-5);
  expect_smooth();
}

TEST_P(Tracking, ArcsAndSplinesCountFromTheBeltPositionAtWhichTheyWereTaught) {
  constexpr double kTaughtAt = 0.3;
  const mot_move_params params{.speed = 0.5,
                               .addin = {.conveyor = {.mode = mot_cnv_mode::Track, .latch_pos = kTaughtAt}}};
  const auto taught = [&](double x, double y) { return moved(pick, {kTaughtAt + x, y, 0}); };
  ASSERT_NO_FATAL_FAILURE(take_part());
  queue_tracked(pick);

  rig.queue([&] { return mot_move_c(taught(-0.02, -0.02), {taught(0, -0.04)}, belt, params); });
  ASSERT_TRUE(rig.finish()) << rig.log().dump();
  EXPECT_LT(worst_miss(moved(pick, {0, -0.04, 0}), 0.05), 0.001);

  const mot_spline_data curve{spline_piece({taught(0, -0.04), taught(-0.05, -0.02), taught(-0.05, 0.03)}, 0)};
  rig.queue([&] { return mot_move_spline(curve, kCfgNone, belt, params); });
  ASSERT_TRUE(rig.finish()) << rig.log().dump();
  EXPECT_LT(worst_miss(moved(pick, {-0.05, -0.02, 0}), 0.05), 0.001);
  EXPECT_FALSE(rig.log().has(number_of(MotMsg::SplineBecameLine)));
}

TEST_P(Tracking, ASteppedMoveGoesToWhereThePartIsAndStaysThere) {
  ASSERT_NO_FATAL_FAILURE(take_part());
  rig.run_for(0.5);
  run_belt(0);
  rig.run_for(0.1);
  const mot_move_addin stepping{.conveyor = {.mode = mot_cnv_mode::Correct, .latch_pos = 0.3}};
  rig.queue([&] { return mot_move_l({moved(pick, {0.3, 0, 0})}, belt, {.speed = 0.5, .addin = stepping}); });
  ASSERT_TRUE(rig.finish()) << rig.log().dump();
  EXPECT_LT(worst_miss(pick, 0.05), 1e-4);
  EXPECT_EQ(status().state, MOT_STATE_READY);
}

TEST_P(Tracking, FollowsABeltThatSlowsDownAndStops) {
  ASSERT_NO_FATAL_FAILURE(take_part());
  queue_tracked(pick);
  ASSERT_TRUE(rig.finish());
  for (double speed = kBeltSpeed; speed > 0.001; speed -= 0.002) {
    run_belt(speed);
    EXPECT_LT(worst_miss(pick, 0.01), 0.003) << speed;
  }
  run_belt(0);
  rig.run_for(1.5);
  EXPECT_LT(worst_miss(pick, 0.2), 0.0001);

  ASSERT_TRUE(mot_track_end(false));
  EXPECT_TRUE(rig.await_state(MOT_STATE_READY));
  EXPECT_LT(worst_miss(pick, 0.1), 0.0001);
  expect_smooth();
}

TEST_P(Tracking, AStopIsAnErrorThatBlocksTrackedMovesUntilItIsReset) {
  ASSERT_NO_FATAL_FAILURE(take_part());
  queue_tracked(pick);
  ASSERT_TRUE(rig.finish());
  mot_stop(mot_wait::Yes);
  EXPECT_LE(rig.trace().peak_acceleration_ratio(), 1.1);
  EXPECT_TRUE(status().track.error && rig.log().has(107195));

  run_belt(0);
  ASSERT_TRUE(rig.enable());
  queue_tracked(pick);
  EXPECT_FALSE(rig.finish());
  EXPECT_TRUE(rig.log().has(107193));

  mot_track_reset_error();
  EXPECT_FALSE(status().track.error);
  ASSERT_TRUE(rig.enable());
  queue_tracked(pick);
  ASSERT_TRUE(rig.finish()) << rig.log().dump();
  EXPECT_LT(worst_miss(pick, 0.1), 0.001);
}

TEST_P(Tracking, StopsWhenTheToolFallsTooFarBehind) {
  ASSERT_NO_FATAL_FAILURE(take_part());
  queue_tracked(pick);
  ASSERT_TRUE(rig.finish());
  run_belt(20 * kBeltSpeed);
  ASSERT_TRUE(rig.await_state(MOT_STATE_ENABLE)) << rig.log().dump();
  EXPECT_TRUE(status().track.error && rig.log().has(number_of(MotMsg::TrackingErrorTooLarge))) << rig.log().dump();
  EXPECT_GE(status().track.conveyors[0].max_error, 0.04);
  EXPECT_LE(rig.trace().peak_speed_ratio(), 1.01);
}

TEST_P(Tracking, StopsWhenThePartLeavesTheWorkspace) {
  ASSERT_NO_FATAL_FAILURE(take_part());
  queue_tracked(pick);
  ASSERT_TRUE(rig.await_state(MOT_STATE_ENABLE, 20)) << rig.log().dump();
  EXPECT_TRUE(status().track.error);
  EXPECT_LE(rig.trace().peak_speed_ratio(), 1.01);
  EXPECT_LE(rig.trace().peak_limit_excess(), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Conveyor, Tracking, testing::Values(Arm::SixAxis, Arm::Scara),
                         [](const auto& each) { return each.param == Arm::Scara ? "Scara" : "SixAxis"; });

}  // namespace
}  // namespace tesmar::test
