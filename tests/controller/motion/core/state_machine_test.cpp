#include "controller/core/system_info.h"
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

}  // namespace
}  // namespace tesmar::test
