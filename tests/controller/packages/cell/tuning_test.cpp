// Auto-tuning against drives whose friction and inertia the dynamic model does not know.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "controller/packages/tuning/auto_tune.h"
#include "tests/support/motion_rig.h"

namespace tesmar::test {
namespace {

/// What each simulated drive adds to the predicted torque, in per mille of its motor's rated torque: a constant
/// friction against the travel, and so much for each rad/s² of the motor.
struct Planted {
  double friction;
  double inertia;
};
constexpr std::array<Planted, 6> kPlanted{{{60, 0.20}, {45, 0.12}, {80, 0.30}, {30, 0.50}, {50, 0.90}, {25, 0.70}}};

MotionRigOptions planted_mechanics() {
  MotionRigOptions options;
  options.cell.prepare = [](const TempCell& files) {
    for (const Planted& drive : kPlanted) {
      files.replace("local/sim.yml", "encoder_bits: 23}",
                    "encoder_bits: 23, friction: " + std::to_string(drive.friction) +
                        ", inertia: " + std::to_string(drive.inertia) + "}");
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
    cfg.max[joint] = std::min(home[joint] + 0.6, common.joints[joint].pos_max);
    cfg.min[joint] = std::max(home[joint] - 0.6, common.joints[joint].pos_min);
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
    for (std::size_t speed = 0; speed < kRpcTunedSpeeds.size(); ++speed) {
      SCOPED_TRACE("at " + std::to_string(kRpcTunedSpeeds[speed]) + " %");
      EXPECT_NEAR(result.friction[joint][speed], kPlanted[joint].friction / 1000,
                  0.05 * kPlanted[joint].friction / 1000);
    }
    const double inertia = kPlanted[joint].inertia / 1000 * motor.rate_trq / motor.jm;
    EXPECT_NEAR(result.inertia[joint], inertia, 0.05 * inertia);
  }
}

}  // namespace
}  // namespace tesmar::test
