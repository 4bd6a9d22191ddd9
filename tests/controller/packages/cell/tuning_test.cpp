// Auto-tuning against drives whose friction and inertia the dynamic model does not know.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "controller/packages/tuning/auto_tune.h"
#include "tests/support/motion_rig.h"

namespace tesmar::test {
namespace {

/// What each simulated drive adds to the predicted torque, in per mille of its motor's rated torque: a friction against
/// the travel that grows with the speed (so much, and so much more for each rad/s of the motor), and so much for each
/// rad/s² of the motor.
struct Planted {
  double friction;
  double damping;
  double inertia;
};
constexpr std::array<Planted, 6> kPlanted{
    {{60, 0.10, 0.20}, {45, 0.05, 0.12}, {80, 0.08, 0.30}, {30, 0.04, 0.50}, {50, 0.06, 0.90}, {25, 0.03, 0.70}}};

MotionRigOptions planted_mechanics() {
  MotionRigOptions options;
  options.cell.prepare = [](const TempCell& files) {
    for (const Planted& drive : kPlanted) {
      files.replace("local/sim.yml", "encoder_bits: 23}",
                    "encoder_bits: 23, friction: " + std::to_string(drive.friction) + ", damping: " +
                        std::to_string(drive.damping) + ", inertia: " + std::to_string(drive.inertia) + "}");
    }
  };
  return options;
}

TEST(AutoTuning, RecoversThePlantedFrictionAndInertia) {
  MotionRig rig(planted_mechanics());
  const mot_common& common = rig.common();
  rpc_autotune_cfg cfg{};
  const MATH64_Col home = rig.joints().robot;
  for (int joint = 0; joint < 6; ++joint) {
    cfg.home[joint] = home[joint];
    cfg.max[joint] = common.joints[joint].pos_max - 0.05;
    cfg.min[joint] = common.joints[joint].pos_min + 0.05;
  }
  ASSERT_TRUE(auto_tune_set_cfg(cfg));
  ASSERT_TRUE(auto_tune_run()) << rig.log().dump();
  ASSERT_TRUE(rig.run_until([] { return auto_tune_get_probe().phase == rpc_autotune_phase_enum::Idle; }, 1800))
      << rig.log().dump();
  const rpc_autotune_probe result = auto_tune_get_probe();
  ASSERT_EQ(result.outcome, rpc_autotune_outcome_enum::Finished) << rig.log().dump();

  for (int joint = 0; joint < 6; ++joint) {
    SCOPED_TRACE("joint " + std::to_string(joint + 1));
    const mot_cfg_dynamics& motor = common.cfg.robot.dynamics[joint];
    const Planted& planted = kPlanted[joint];
    const double top_motor_speed = common.joints[joint].vel_max * common.joints[joint].gear_ratio;  // rad/s
    for (std::size_t speed = 0; speed < kRpcTunedSpeeds.size(); ++speed) {
      SCOPED_TRACE("at " + std::to_string(kRpcTunedSpeeds[speed]) + " %");
      const double friction =
          (planted.friction + planted.damping * top_motor_speed * kRpcTunedSpeeds[speed] / 100) / 1000;
      EXPECT_NEAR(result.friction[joint][speed], friction, 0.05 * friction);
    }
    const double inertia = planted.inertia / 1000 * motor.rate_trq / motor.jm;
    EXPECT_NEAR(result.inertia[joint], inertia, 0.05 * inertia);
  }

  // The table is in force, and saved: after a restart the result shows it again.
  rig.restart();
  const rpc_autotune_probe restored = auto_tune_get_probe();
  for (int joint = 0; joint < 6; ++joint) {
    for (std::size_t speed = 0; speed < kRpcTunedSpeeds.size(); ++speed) {
      EXPECT_NEAR(restored.friction[joint][speed], result.friction[joint][speed], 1e-4 * result.friction[joint][speed]);
    }
    EXPECT_NEAR(restored.inertia[joint], result.inertia[joint], 1e-4 * result.inertia[joint]);
  }
}

}  // namespace
}  // namespace tesmar::test
