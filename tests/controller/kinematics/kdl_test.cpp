#include <gtest/gtest.h>

#include <kdl/chainfksolverpos_recursive.hpp>
#include <kdl/chainidsolver_recursive_newton_euler.hpp>

#include "controller/kinematics/dynamics.h"
#include "tests/controller/kinematics/kdl_robot.h"
#include "tests/controller/kinematics/sample_robots.h"

namespace tesmar {
namespace {

TEST(AgainstKdl, PosesSolutionsAndTorquesOfEverySerialTypeAgree) {
  Dice dice;
  for (const SampleRobot& robot : kSampleRobots) {
    rob_model model = dice.weighted(model_of(robot));
    if (model.type == rob_mech_type::Delta) continue;
    SCOPED_TRACE(robot.code);
    model.base = dice.frame(1);
    model.flange = dice.frame(0.1);
    const MATH64_Frame3 tool = dice.frame(0.2);
    const rob_load_data payload = dice.body();

    const KdlRobot kdl(model, payload);
    KDL::ChainFkSolverPos_recursive forward(kdl.chain());
    KDL::ChainIdSolver_RNE dynamics(kdl.chain(), to_kdl(model.base).M.Inverse(to_kdl(kGravity)));
    const auto kdl_pose = [&](const MATH64_Col& joints) {
      KDL::Frame flange;
      forward.JntToCart(kdl.chain_values(joints), flange);
      return to_kdl(model.base) * flange * to_kdl(tool);
    };

    for (int i = 0; i < 50; ++i) {
      const MATH64_Col q = dice.joints(model);
      const MATH64_Frame3 pose = rob_fwd_kine(model, tool, q);
      ASSERT_TRUE(KDL::Equal(to_kdl(pose), kdl_pose(q), 1e-12));

      // Every solution that we find for that pose, not only the one that it came from.
      for (int posture = 0; posture < robot.postures; ++posture) {
        const IkResult solution = rob_inverse_kine2(model, {}, tool, pose, kCfgValid | posture << 1);
        ASSERT_TRUE(!solution || KDL::Equal(to_kdl(pose), kdl_pose(solution.joints), 1e-9));
      }

      const MATH64_Col vel = dice.column(model.dof, 2);
      const MATH64_Col acc = dice.column(model.dof, 10);
      KDL::JntArray torques(kdl.chain().getNrOfJoints());
      dynamics.CartToJnt(kdl.chain_values(q), kdl.chain_values(vel), kdl.chain_values(acc),
                         KDL::Wrenches(kdl.chain().getNrOfSegments()), torques);
      ASSERT_TRUE(MATH64_ColEqual2(rob_inverse_trq(model, q, vel, acc, payload, kGravity, SpringTorque::Included),
                                   kdl.joint_torques(torques), 1e-9));
    }
  }
}

}  // namespace
}  // namespace tesmar
