#include "controller/core/registers.h"
#include "controller/devices/plc/plc.h"
#include "controller/motion/interface/mot_jog.h"
#include "controller/motion/interface/mot_kinematics.h"
#include "tests/controller/motion/core/helpers.h"

namespace tesmar::test {
namespace {

using enum mot_signal_kind;

/// On the I/O module, where the drives' touch probes can see it.
constexpr int kProbeDi = 9;

mot_search_data search_down(const mot_signal& input) {
  return {.input = input,
          .direction = -kUnitZ,
          .length = 0.1,
          .speed = 0.05,
          .return_enable = true,
          .return_length = 0.01,
          .return_speed = 0.1};
}

MATH64_Vector3 found_position() { return mot_get_target_by_joint(status().search.joints, {}).pos; }

TEST(Search, LatchesWhereTheInputCameAndBacksOff) {
  struct Case {
    mot_signal input;
    std::function<void(bool)> touch;
    double accuracy;  ///< At 50 mm/s: two bus cycles with a probe, a motion cycle without.
  };
  const Case cases[] = {
      {{DI, kProbeDi, 0, 1}, [](bool on) { bus::set_input_bit(kIoSlave, kProbeDi, on); }, 0.00011},
      {{DI, kProbeDi, 0, 0}, [](bool on) { bus::set_input_bit(kIoSlave, kProbeDi, !on); }, 0.00011},
      {{M, 7, 0, 1}, [](bool on) { plc_set_m(7, on); }, 0.00011},
      {{DI, kForcedDi, 0, 1}, [](bool on) { io_write_ext_di(kForcedDi, on); }, 0.00085},
      {{R, 5, 3, 1}, [](bool on) { sys_reg_write_user(5, on ? 0b111 : 0b011); }, 0.00085},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.input.kind));
    MotionRig rig;
    const double surface = rig.pose().pos.z - 0.0407;
    rig.every(0.001, [&] { each.touch(rig.pose().pos.z <= surface); });
    rig.run_for(0.05);

    ASSERT_GT(mot_search_l(search_down(each.input), {}, {}), 0);
    ASSERT_TRUE(rig.run_until(mot_ready_for_move_cmd));
    ASSERT_TRUE(status().search.triggered);
    ASSERT_TRUE(rig.finish()) << rig.log().dump();
    EXPECT_NEAR(found_position().z, surface, each.accuracy);
    EXPECT_NEAR(rig.pose().pos.z, found_position().z + 0.01, 1e-5);
    EXPECT_LT(rig.trace().peak([&](int i) { return surface - rig.trace().pose(i).pos.z; }), 0.02);

    ASSERT_GT(mot_search_l(search_down(each.input), {}, {}), 0);
    EXPECT_FALSE(status().search.triggered);
    EXPECT_TRUE(rig.finish() && status().search.triggered);
  }
}

TEST(Search, StaysOpenAtTheEndOfItsLengthUntilTheInputComesOrTheMotionIsReset) {
  MotionRig rig({.ext_axes = 2, .configure = [](mot_cfg& cfg) { cfg.ext.joints[0].node_id = 0; }});
  const double end = rig.pose().pos.z - 0.1;
  ASSERT_GT(mot_search_l(search_down({M, 7, 0, 1}), {}, {}), 0);
  ASSERT_TRUE(rig.finish());
  rig.run_for(1);
  EXPECT_EQ(rig.log().count(107084), 1) << "a virtual axis has no touch probe";
  EXPECT_EQ(rig.log().count(107182), 1);
  EXPECT_FALSE(mot_ready_for_move_cmd() || status().search.triggered);

  plc_set_m(7, true);
  rig.run_for(0.05);
  ASSERT_TRUE(rig.finish() && status().search.triggered);
  EXPECT_NEAR(found_position().z, end, 1e-6);
  EXPECT_NEAR(rig.pose().pos.z, end + 0.01, 1e-6);

  ASSERT_GT(mot_search_l(search_down({M, 8, 0, 1}), {}, {}), 0);
  ASSERT_TRUE(rig.finish());
  mot_stop(mot_wait::Yes);
  ASSERT_TRUE(rig.enable());
  EXPECT_TRUE(mot_ready_for_move_cmd() && !status().search.triggered);
}

TEST(Until, CutsItsMoveShortAndTheNextStartsFromThere) {
  MotionRig rig;
  const MATH64_Frame3 start = start_long_line(rig, {.until = mot_signal{GI, 4, 0, 5}});
  io_write_ext_gi(4, 7);
  rig.run_for(0.1);
  EXPECT_FALSE(mot_ready_for_move_cmd());
  io_write_ext_gi(4, 5);
  const double fired_at = rig.pose().pos.y;

  ASSERT_GT(queue_line(rig, start, {.speed = 0.25}), 0);
  ASSERT_TRUE(rig.finish()) << rig.log().dump();
  EXPECT_LT(rig.trace().peak([&](int i) { return rig.trace().pose(i).pos.y; }), fired_at + 0.08);
  EXPECT_LT(distance_from_line(rig.trace(), start), 5e-5);
  EXPECT_LE(rig.trace().peak_acceleration_ratio(), 1.1);
  EXPECT_TRUE(MATH64_Frame3Equal2(rig.pose(), start, 1e-6));
}

TEST(Until, IsWatchedOnlyWhileItsMoveExecutesAndSurvivesAPause) {
  MotionRig rig;
  const mot_signal input{DI, kForcedDi, 0, 1};
  io_write_ext_di(kForcedDi, true);
  const MATH64_Frame3 start = start_long_line(rig);
  ASSERT_GT(queue_line(rig, start, {.speed = 0.25, .addin = {.tag = 2, .until = input}}), 0);
  ASSERT_TRUE(rig.run_until([&] { return rig.pose().pos.y > 0.45; }));
  io_write_ext_di(kForcedDi, false);
  ASSERT_TRUE(rig.finish());
  EXPECT_TRUE(MATH64_Frame3Equal2(rig.pose(), start, 1e-6)) << "it never fired";
  EXPECT_TRUE(mot_ready_for_move_cmd());

  start_long_line(rig, {.until = input});
  mot_stop(mot_wait::Yes);
  ASSERT_TRUE(mot_backup(mot_backup_mode::Take, mot_wait::Yes) && rig.enable());
  ASSERT_EQ(mot_restore(mot_wait::Yes), mot_restore_result::Restored);
  rig.run_for(0.3);
  io_write_ext_di(kForcedDi, true);
  ASSERT_TRUE(rig.finish());
  EXPECT_LT(rig.pose().pos.y, 0.4);
}

TEST(Until, EndsAlsoWhenThePauseCameWithTheEndOfItsMove) {
  MotionRig rig;
  start_long_line(rig, {.until = mot_signal{DI, kForcedDi, 0, 1}});
  ASSERT_TRUE(rig.run_until([] { return status().move.fraction == 1; }));
  mot_stop(mot_wait::Yes);
  ASSERT_TRUE(mot_backup(mot_backup_mode::Take, mot_wait::Yes) && rig.enable());
  ASSERT_EQ(mot_restore(mot_wait::Yes), mot_restore_result::Restored);
  EXPECT_TRUE(rig.run_until(mot_ready_for_move_cmd, 1));
}

TEST(PathOutputs, AreSetAsTheRobotPassesTheirPlace) {
  struct Case {
    mot_path_event event;
    std::function<bool()> is_set;
    double place;  ///< Along the line of 0.5 m at 0.25 m/s.
  };
  using enum mot_trigger_type;
  const Case cases[] = {
      {{StartDistance, 0.1, {DO, kSpareDo, 0, 1}}, [] { return io_read_ext_do(kSpareDo); }, 0.1},
      {{EndDistance, 0.15, {GO, 4, 0, 9}}, [] { return io_read_ext_go(4) == 9; }, 0.35},
      {{StartTime, 0.8, {AO, 2, 0, 1234}}, [] { return io_read_ext_ao(2) == 1234; }, 0.2},
      {{EndTime, 0.4, {R, 5, 2, 1}}, [] { return sys_reg_read_user(5) == 2; }, 0.4},
      {{AtEnd, 0, {M, 7, 0, 1}}, [] { return plc_get_m(7); }, 0.5},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.place);
    MotionRig rig;
    ASSERT_GT(queue_line(rig, moved(rig.pose(), {0, 0.5, 0}), {.speed = 0.25, .addin = {.event = each.event}}), 0);
    ASSERT_TRUE(rig.run_until(each.is_set, 5));
    EXPECT_NEAR(rig.pose().pos.y, each.place, 0.25 * 0.01);
  }
}

TEST(PathOutputs, KeepTheirOrderOnMovesThatGoNowhere) {
  MotionRig rig;
  const MATH64_Frame3 target = moved(rig.pose(), {0, 0.05, 0});
  const auto set_register = [](int value) {
    return mot_move_addin{.event = mot_path_event{.output = {R, 5, 0, value}}};
  };
  mot_move_id last = 0;
  for (const int value : {1, 2, 3}) last = queue_line(rig, target, {.speed = 0.25, .addin = set_register(value)});
  EXPECT_EQ(sys_reg_read_user(5), 0);
  ASSERT_TRUE(rig.finish());
  EXPECT_EQ(sys_reg_read_user(5), 3);
  EXPECT_EQ(status().move.id, last);

  last = queue_line(rig, target, {.speed = 0.25, .addin = set_register(4)});
  ASSERT_TRUE(rig.finish());
  EXPECT_EQ(sys_reg_read_user(5), 4);
  EXPECT_EQ(status().move.id, last);
  EXPECT_EQ(status().move.fraction, 1);
}

TEST(Zones, SignalTheRobotsPresenceAndStopAProgramButNotAJog) {
  constexpr int kBox = kMaxAxes + 2;
  MotionRig rig({.configure = [](mot_cfg& cfg) {
    cfg.zones.cart[2] = {{.enable = true, .forbid_di = kForcedDi + 1, .sync_do = kSpareDo + 1}, 1, 0.25, 2, 0, 0.6, 0};
    cfg.zones.joint[0] = {{.enable = true, .sync_do = kSpareDo + 2}, 0.1, -0.1};
    cfg.zones.joint[kFirstExtSlot] = {{.enable = true}, 1, -1};
  }});
  io_write_ext_di(kForcedDi, true);
  rig.run_for(0.05);
  EXPECT_TRUE(status().in_zone[0] && io_read_ext_do(kSpareDo + 1) && plc_get_sm(200));
  EXPECT_FALSE(status().in_zone[kFirstExtSlot]) << "there is no such axis";
  EXPECT_TRUE(status().no_entry[kBox] && !status().in_zone[kBox] && !status().move_forbidden);

  const MATH64_Frame3 start = start_long_line(rig);
  EXPECT_FALSE(rig.finish());
  EXPECT_EQ(status().state, MOT_STATE_ENABLE);
  EXPECT_NEAR(rig.pose().pos.y, 0.3, 0.05);
  EXPECT_TRUE(io_read_ext_do(kSpareDo) && !io_read_ext_do(kSpareDo + 1));
  EXPECT_EQ(status().forbidding_zone, kBox + 1);

  ASSERT_TRUE(rig.enable());
  rig.clear_trace();
  queue_line(rig, start, {.speed = 0.25});
  EXPECT_FALSE(rig.finish());
  EXPECT_EQ(rig.trace().moving_time(), 0);
  EXPECT_EQ(rig.log().count(107073), 1);
  EXPECT_TRUE(rig.log().text_of(107073).ends_with("zone 3"));

  rig.set_mode(mot_op_mode::Manual);
  ASSERT_TRUE(rig.enable());
  ASSERT_GT(mot_jog_linear_inc(mot_jog_type_enum::BaseY, {}, {}, -0.15, 1, {}), 0);
  EXPECT_TRUE(rig.finish());
  EXPECT_FALSE(status().move_forbidden || io_read_ext_do(kSpareDo));
}

TEST(Zones, SignalModeInvertsInputAndOutput) {
  MotionRig rig({.base_axes = true, .configure = [](mot_cfg& cfg) {
                   cfg.zones.signal_mode = true;
                   cfg.zones.joint[kFirstBaseSlot + 1] = {
                       {.enable = true, .forbid_di = kForcedDi + 1, .sync_do = kSpareDo + 1}, 0.00009, 1};
                 }});
  EXPECT_TRUE(status().move_forbidden && !io_read_ext_do(kSpareDo));
  EXPECT_EQ(rig.log().count(107154), 1);
  io_write_ext_di(kForcedDi, true);
  ASSERT_TRUE(rig.move_to({.base = make_col({0, -0.0001, 0})}));
  EXPECT_TRUE(io_read_ext_do(kSpareDo));
}

}  // namespace
}  // namespace tesmar::test
