// Whatever a program asks for, the set-points keep the limits of the axes, and the robot arrives or says why not.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "controller/core/system_info.h"
#include "controller/devices/ethercat/ecat_app.h"
#include "controller/x86/target.h"
#include "tests/controller/motion/planner/random_program.h"
#include "tests/support/allocation_counter.h"

namespace tesmar::test {
namespace {

constexpr int kPrograms = 20;
constexpr int kMovesPerProgram = 10;

/// Why a path may be impossible: a soft limit, the reach, a singularity, gravity, a weave that finds no place.
bool has_move_error(LogWatcher& log) {
  return std::ranges::any_of(std::array{127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 139, 140, 141, 173, 174, 192},
                             [&](int code) { return log.has(107000 + code); });
}

struct Cell {
  const char* name;
  MotionRigOptions options;
};

void weaken_motors(mot_cfg& cfg) {
  for (mot_cfg_dynamics& motor : cfg.robot.dynamics) motor.trq_ratio = 0.7;
}

void PrintTo(const Cell& cell, std::ostream* out) { *out << cell.name; }

class RandomPrograms : public testing::TestWithParam<Cell> {};

TEST_P(RandomPrograms, ArriveOrStopWithAMoveErrorAndKeepEveryLimit) {
  MotionRig rig(GetParam().options);
  const mot_joints home = rig.joints();
  int arrived = 0;
  for (int seed = 0; seed < kPrograms; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    mot_set_vel_scale(1);
    ASSERT_TRUE(rig.enable() && rig.move_to({home.robot, home.ext, home.base})) << rig.log().dump();
    rig.clear_trace();
    rig.log().clear();

    RandomProgram program(rig, seed);
    for (int i = 0; i < kMovesPerProgram && program.queue_move(); ++i) continue;
    if (rig.finish()) {
      ++arrived;
      EXPECT_TRUE(MATH64_Frame3Equal2(rig.pose(), GetSegmentTargetFrame(rig.common(), program.end(), {}), 1e-6));
      EXPECT_LT(longest_travel((rig.joints() - program.end()).ext), 1e-6);
    } else {
      ASSERT_EQ(mot_get_motion_info().state, MOT_STATE_ENABLE) << "stalled or faulted\n" << rig.log().dump();
      EXPECT_TRUE(has_move_error(rig.log())) << rig.log().dump();
    }
    const Trace& trace = rig.trace();
    EXPECT_LE(trace.peak_limit_excess(), 2e-6);
    EXPECT_LE(trace.peak_speed_ratio(), 1.01);
    EXPECT_LE(trace.peak_acceleration_ratio(), 1.10);
    EXPECT_LE(trace.peak_torque_ratio(), 1.0);
  }
  EXPECT_GE(arrived, kPrograms / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, RandomPrograms,
    testing::Values(Cell{"SixAxis", {}}, Cell{"SixAxisWithWeakMotors", {.configure = weaken_motors}},
                    Cell{"SixAxisUnfiltered", {.configure = [](mot_cfg& cfg) { cfg.motion.filter_level = 0; }}},
                    Cell{"SixAxisOnX86", {.cell = {.target = kX86Target}}},
                    Cell{"SixAxisOnGantry", {.ext_axes = 3, .base_axes = true}},
                    Cell{"Scara", {.arm = Arm::Scara, .ext_axes = 1, .base_axes = true}},
                    Cell{"Delta", {.arm = Arm::Delta, .ext_axes = 1, .base_axes = true}}),
    [](const auto& cell) { return cell.param.name; });

TEST(RealTime, PlanningAndRunningAllocateNothing) {
  MotionRig rig({.ext_axes = 3, .base_axes = true});
  RandomProgram program(rig, 2);
  std::size_t allocations = 0;
  for (int move = 0; move < kMovesPerProgram; ++move) {
    ASSERT_TRUE(program.queue_move()) << rig.log().dump();
    do {
      const AllocationCounter counter;
      mot_rt_loop();
      allocations += counter.count();
      for (int i = 0; i < ECAT_SRV_INT_NUM; ++i) ecat_app_loop(ecat_get_time_ns());
    } while (!mot_ready_for_move_cmd() && mot_accepts_moves(mot_get_motion_info().state));
  }
  EXPECT_EQ(allocations, 0U);
}

}  // namespace
}  // namespace tesmar::test
