#include "controller/kinematics/dynamics.h"

#include <gtest/gtest.h>

#include <numeric>

#include "controller/kinematics/transmission.h"
#include "tests/controller/kinematics/sample_robots.h"

namespace tesmar {
namespace {

double dot(const MATH64_Col& a, const MATH64_Col& b) { return std::inner_product(a.begin(), a.end(), b.begin(), 0.0); }

MATH64_Col unit(int count, int joint) {
  MATH64_Col column = MATH64_ColInit1(count);
  column[joint] = 1;
  return column;
}

rob_model geared(rob_model model) {
  for (int i = 0; i < model.dof; ++i) model.joints[i].gear_ratio = 10 * (i + 1);
  model.couplings = {.couple32 = 0.1, .couple34 = 0.2, .couple54 = 0.3, .couple64 = 0.4, .couple65 = 0.5};
  return model;
}

TEST(Transmission, MotorsFollowTheJointsTheyAreCoupledTo) {
  const MATH64_Col joints = make_col({1, 2, 3, 4, 5, 6});
  const MATH64_Col motors = make_col({10, 40, 30 * (3 + 0.2 + 0.8), 160, 50 * (5 + 1.2), 60 * (6 + 1.6 + 2.5)});
  EXPECT_TRUE(MATH64_ColEqual2(rob_motor_by_joint(geared(model_of(601)), joints), motors, 1e-12));
  EXPECT_TRUE(MATH64_ColEqual2(rob_joint_by_motor(geared(model_of(601)), motors), joints, 1e-12));
  EXPECT_TRUE(MATH64_ColEqual2(rob_motor_by_joint(geared(model_of(302)), joints), make_col({10, 40, 96}), 1e-12));
}

TEST(Dynamics, MotorsDoTheWorkOfTheJointsAndTurnTheirRotors) {
  Dice dice;
  const rob_model direct = dice.weighted(model_of(601));
  rob_model model = geared(direct);
  for (rob_joint& joint : model.joints) {
    joint.jm = 0.002;
    joint.jm_comp = 0.001;
  }
  const MATH64_Col q = dice.joints(model), vel = dice.column(6, 2), acc = dice.column(6, 10);
  const auto torques = [&](const rob_model& m) {
    return rob_inverse_trq(m, q, vel, acc, {}, kGravity, SpringTorque::Included);
  };
  const MATH64_Col through_gears = torques(model) - rob_motor_by_joint(model, acc) * 0.003;
  for (int joint = 0; joint < 6; ++joint) {
    EXPECT_NEAR(dot(through_gears, rob_motor_by_joint(model, unit(6, joint))), torques(direct)[joint], 1e-9);
  }
}

TEST(Dynamics, SpringPullsTheUpperArmBackUpright) {
  rob_model model = model_of(601);
  model.spring = {.active = true, .fix_z = 0.4, .move_z = 0.3, .spr_k = 1000, .spr_init_f = 100};
  const MATH64_Col level = make_col({0, MATH_Pi / 2, 0, 0, 0, 0});
  const auto holding = [&](SpringTorque spring) { return rob_inverse_trq(model, level, {}, {}, {}, kGravity, spring); };
  // Stretched from 0.1 m to 0.5 m it pulls with 500 N, on a lever of 0.24 m.
  EXPECT_TRUE(MATH64_ColEqual2(holding(SpringTorque::Included), unit(6, 1) * 120, 1e-9));
  EXPECT_EQ(holding(SpringTorque::LeftOut), MATH64_ColInit1(6));
  model.spring.active = false;
  EXPECT_EQ(holding(SpringTorque::Included), MATH64_ColInit1(6));
}

/// The frames that a delta's four links and its payload are given in.
std::array<MATH64_Frame3, 5> delta_frames(const rob_model& model, const MATH64_Col& q) {
  std::array<MATH64_Frame3, 5> frames;
  for (int arm = 0; arm < 3; ++arm) {
    frames[arm] = model.base * MATH64_Frame3{.rot = MATH64_Rotation3RotZ(arm * 120 * MATH_DegToRad)} *
                  MATH64_Frame3Init4(model.lengths[0], 0, -model.lengths[6], 0, q[arm], 0);
  }
  frames[3] = rob_fwd_kine(model, {{0, 0, model.lengths[7]}}, q);
  frames[4] = rob_fwd_kine(model, {}, q);
  return frames;
}

TEST(Dynamics, DeltaObeysLagrangesEquations) {
  Dice dice;
  rob_model model = dice.weighted(model_of(403));
  model.base = dice.frame(1);
  const std::array bodies{model.links[0], model.links[1], model.links[2], model.links[3], dice.body()};

  constexpr double kStep = 1e-4;
  const auto slope = [](auto f) { return (f(kStep) - f(-kStep)) / (2 * kStep); };
  const auto lagrangian = [&](const MATH64_Col& q, const MATH64_Col& vel) {
    const auto now = delta_frames(model, q);
    const auto before = delta_frames(model, q - vel * kStep), after = delta_frames(model, q + vel * kStep);
    double sum = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const auto& [mass, centre, inertia] = bodies[i];
      const double speed = distance(after[i] * centre, before[i] * centre) / (2 * kStep);
      const MATH64_Vector3 spin = unrotate(now[i].rot, MATH64_Frame3Diff(before[i], after[i], 2 * kStep).angular);
      sum += (mass * square(speed) + MATH64_Vector3DotProd(spin, inertia * spin)) / 2 +
             mass * MATH64_Vector3DotProd(kGravity, now[i] * centre);
    }
    return sum;
  };

  for (int i = 0; i < 10; ++i) {
    const MATH64_Col q = dice.joints(model), vel = dice.column(4, 2), acc = dice.column(4, 10);
    const MATH64_Col torques = rob_inverse_trq(model, q, vel, acc, bodies[4], kGravity, SpringTorque::Included);
    for (int joint = 0; joint < 4; ++joint) {
      const MATH64_Col e = unit(4, joint);
      const auto momentum = [&](double t) {  // The Lagrangian is quadratic in the speeds: any step is exact.
        return (lagrangian(q + vel * t, vel + acc * t + e) - lagrangian(q + vel * t, vel + acc * t - e)) / 2;
      };
      EXPECT_NEAR(torques[joint], slope(momentum) - slope([&](double h) { return lagrangian(q + e * h, vel); }), 1e-3);
    }
  }
}

}  // namespace
}  // namespace tesmar
