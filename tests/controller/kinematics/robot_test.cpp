#include "controller/kinematics/robot.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/controller/kinematics/sample_robots.h"

namespace tesmar {
namespace {

MATH64_Frame3 flange_at(const rob_model& model, const MATH64_Col& q) { return rob_fwd_kine(model, {}, q); }

/// The inverse of the pose of `q`, as a planner asks for it on its way from `from`.
IkResult step_to(const rob_model& model, const MATH64_Col& from, const MATH64_Col& q) {
  return rob_get_joint_pos(model, {}, flange_at(model, q), from, *rob_get_joint_cfg(model, from));
}

/// Whether a change of posture, and so a singularity, lies within a small move of one joint. The move is wider than
/// the zone in which the solver takes a wrist as all but straight (2 degrees).
bool near_singularity(const rob_model& model, const MATH64_Col& q) {
  for (int joint = 0; joint < model.dof; ++joint) {
    for (const double move : {-0.04, 0.04}) {
      MATH64_Col moved = q;
      moved[joint] += move;
      if (rob_get_joint_cfg(model, moved) != rob_get_joint_cfg(model, q)) return true;
    }
  }
  return false;
}

TEST(InverseKinematics, GivesTheJointsBackInEveryPostureOfEveryType) {
  Dice dice;
  for (const SampleRobot& robot : kSampleRobots) {
    SCOPED_TRACE(robot.code);
    rob_model model = model_of(robot);
    EXPECT_EQ(rob_joint_count(model.type), model.dof);
    model.base = dice.frame(1);
    model.flange = dice.frame(0.1);
    const MATH64_Frame3 carriage = dice.frame(2), tool = dice.frame(0.2), user = dice.frame(1);

    std::set<std::int32_t> words;
    for (int i = 0; i < 400; ++i) {
      const MATH64_Col q = dice.joints(model);
      if (near_singularity(model, q)) continue;
      const std::int32_t cfg = *rob_get_joint_cfg(model, q);
      words.insert(cfg);
      const MATH64_Frame3 target = user * rob_get_target2(model, q, carriage, tool, user);

      // A word outweighs the posture of the reference; without one the reference decides.
      const MATH64_Col reference = robot.postures > 1 ? q + dice.column(model.dof, 2) : q;
      for (const IkResult& found : {rob_get_joint_pos2(model, carriage, tool, target, reference, cfg),
                                    rob_get_joint_pos2(model, carriage, tool, target, q, kCfgNone)}) {
        ASSERT_EQ(found.status, IkStatus::Solved);
        ASSERT_TRUE(MATH64_ColEqual2(found.joints, q, 1e-9)) << "sample " << i;
      }
    }
    EXPECT_EQ(std::ssize(words), robot.postures);
  }
}

TEST(InverseKinematics, NamesWhatIsWrongWithATarget) {
  for (const SampleRobot& robot : kSampleRobots) {
    SCOPED_TRACE(robot.code);
    const rob_model model = model_of(robot);
    const MATH64_Col q = make_col(std::array{0.3, 0.4, 0.5, 0.6, 0.7, 0.8}, model.dof);
    const MATH64_Frame3 good = flange_at(model, q);
    const auto status = [&](const MATH64_Frame3& target, std::int32_t cfg = kCfgNone) {
      const IkResult result = rob_get_joint_pos(model, {}, target, q, cfg, LimitCheck::Off);
      EXPECT_TRUE(is_finite(result.joints));
      return result.status;
    };
    const auto tilted = [&good](double angle) { return good * MATH64_Frame3{.rot = MATH64_Rotation3RotX(angle)}; };
    const bool slides_without_end = robot.code == 301 || robot.code == 405 || robot.code == 406 || robot.code == 408;

    EXPECT_EQ(status({{5, 5, 0}, good.rot}), slides_without_end ? IkStatus::Solved : IkStatus::OutOfReach);
    EXPECT_EQ(status(tilted(0.0009)), IkStatus::Solved);
    EXPECT_EQ(status(tilted(0.0011)), model.dof == 6 ? IkStatus::Solved : IkStatus::Tilted);
    EXPECT_EQ(status(tilted(MATH_Pi)) == IkStatus::Tilted, model.dof < 6);
    EXPECT_EQ(status({{NAN, 0, 0}, good.rot}), IkStatus::OutOfReach);
    EXPECT_EQ(status(tilted(INFINITY)), IkStatus::OutOfReach);
    EXPECT_EQ(status(good, kCfgLefty), IkStatus::InvalidCfg);
    EXPECT_EQ(status(good, kCfgValid | robot.postures << 1), IkStatus::InvalidCfg);
    status({{1e300, 1e300, 1e300}, good.rot});
    status({{}, good.rot});
  }
}

TEST(InverseKinematics, RefusesWhatTheMissingJointsWouldHaveToDo) {
  EXPECT_FALSE(rob_inverse_kine2(model_of(301), {}, {}, MATH64_Frame3Init4(0.1, 0.1, 0.1, 0, 0, 0.01), kCfgNone));
  EXPECT_FALSE(rob_inverse_kine2(model_of(302), {}, {}, {{0.5, 0, 0.001}}, kCfgNone));

  rob_model miscounted = model_of(601);
  miscounted.dof = 4;
  for (const rob_model& model : {rob_model{}, miscounted}) {
    EXPECT_EQ(flange_at(model, make_col({1, 1, 1, 1})), MATH64_Frame3Identity());
    EXPECT_FALSE(rob_inverse_kine2(model, {}, {}, {}, kCfgNone));
    EXPECT_FALSE(rob_get_joint_cfg(model, make_col({1, 1, 1, 1})));
  }
}

TEST(InverseKinematics, TakesTheTurnOfTheReferenceOrElseOneWithinTheLimits) {
  rob_model model = model_of(601);
  model.joints[5].pos_min = -5.5;
  model.joints[5].pos_max = -0.5;
  const MATH64_Col q = make_col({0.3, 0.4, 0.5, 0.6, 0.7, 1});
  const MATH64_Frame3 target = flange_at(model, q);

  const IkResult by_reference = rob_get_joint_pos(model, {}, target, q, kCfgNone);
  EXPECT_EQ(by_reference.status, IkStatus::Joint6Range);
  EXPECT_EQ(joint_out_of_range(by_reference.status), 5);
  EXPECT_TRUE(rob_get_joint_pos(model, {}, target, q, kCfgNone, LimitCheck::Off));

  const IkResult by_limits = rob_get_joint_pos(model, {}, target, std::nullopt, kCfgNone);
  ASSERT_TRUE(by_limits);
  EXPECT_TRUE(MATH64_ColEqual2(by_limits.joints, make_col({0.3, 0.4, 0.5, 0.6, 0.7, 1 - 2 * MATH_Pi}), 1e-9));
}

TEST(InverseKinematics, KeepsAFreeJointAtASingularityAndRefusesToJumpThroughIt) {
  for (const int code : {601, 602, 604}) {
    SCOPED_TRACE(code);
    const rob_model model = model_of(code);
    const auto wrist_at = [](double q5) { return make_col({0.3, 0.4, 0.5, 0.6, q5, 0.8}); };
    EXPECT_TRUE(MATH64_ColEqual2(step_to(model, wrist_at(0.01), wrist_at(0)).joints, wrist_at(0), 1e-9));
    EXPECT_TRUE(MATH64_ColEqual2(step_to(model, wrist_at(0), wrist_at(0.01)).joints, wrist_at(0.01), 1e-9));
    EXPECT_EQ(step_to(model, wrist_at(0.01), wrist_at(-0.01)).status, IkStatus::Singular);
  }
  // A target well clear of the singularity is no step through it, however far the wrist has to turn.
  EXPECT_TRUE(step_to(model_of(601), MATH64_ColInit1(6), make_col({0, 0, 0, 2, 1, 0})));

  const rob_model column_arm = model_of(408);
  const auto reaching = [](double reach) { return make_col({1, 0, reach - 0.4, 0}); };
  EXPECT_TRUE(MATH64_ColEqual2(step_to(column_arm, reaching(0.002), reaching(0)).joints, reaching(0), 1e-9));
  EXPECT_EQ(step_to(column_arm, reaching(0.002), reaching(-0.002)).status, IkStatus::Singular);
}

TEST(InverseKinematics, ReachesAStretchedPoseThatWasRoundedWhenStored) {
  const IkResult result = rob_inverse_kine2(model_of(401), {}, {}, {{0.7000005, 0, 0.2}}, kCfgValid);
  ASSERT_TRUE(result);
  EXPECT_TRUE(MATH64_ColEqual2(result.joints, MATH64_ColInit1(4), 1e-9));
}

TEST(Configuration, EachBitMeansWhatThePendantCallsIt) {
  const struct {
    int code;
    MATH64_Col joints;
    std::int32_t bits;
  } cases[] = {
      {401, make_col({0, 0.5, -1, 0}), 0},
      {401, make_col({0, -0.5, 1, 0}), kCfgLefty},
      {407, make_col({0, 1, -0.5, 0}), kCfgLefty},
      {601, MATH64_ColInit1(6), 0},
      {601, make_col({0, -1.5, -1, 0, 0, 0}), kCfgBack},
      {601, make_col({0, 1, -2, 0, 0, 0}), kCfgBelowElbow},
      {601, make_col({0, 0, 0, 0, -0.1, 0}), kCfgFlip},
      {601, make_col({0, 0, 0, 0, -1e-6, 0}), 0},
      {602, make_col({0, 1, -0.5, 0, 0, 0}), kCfgBelowElbow},
      {603, MATH64_ColInit1(6), kCfgBack},
      {604, make_col({0, 1, -1, 0, 0, 0}), kCfgBelowElbow},
      {404, make_col({0, 1, -2, 0}), 0},
  };
  for (const auto& [code, joints, bits] : cases) {
    EXPECT_EQ(rob_get_joint_cfg(model_of(code), joints), kCfgValid | bits) << code << " " << bits;
  }
}

TEST(Linkage, EachTypeHoldsItsOwnQuantityBetweenTheLastTwoLengths) {
  const struct {
    int code;
    double quantity;
    IkStatus failure;
  } cases[] = {
      {404, 0.7, IkStatus::PalletiserAngleSum},
      {409, MATH_Pi / 2 - 0.3, IkStatus::ParallelPalletiserElbow},
      {604, MATH_Pi / 2 - 0.3, IkStatus::ParallelSixAxisElbow},
      {403, distance(flange_at(model_of(403), make_col({0, 0.2, 0.5, 0})).pos, {0, 0, -0.09}), IkStatus::DeltaLength},
  };
  for (const auto& [code, quantity, failure] : cases) {
    rob_model model = model_of(code);
    const MATH64_Col q = make_col(std::array{0.0, 0.2, 0.5, 0.0, 1.0}, model.dof);
    for (const double miss : {-0.002, 0.0, 0.002}) {
      model.lengths[8] = quantity + miss + 0.001;
      model.lengths[9] = quantity + miss - 0.001;
      EXPECT_EQ(rob_joint_check_value(model, q), miss == 0) << code;
      EXPECT_EQ(step_to(model, q, q).status, miss == 0 ? IkStatus::Solved : failure) << code;
    }
  }
}

TEST(Delta, HangsBelowItsElbowsOnRodsOfTheRightLength) {
  rob_model model = model_of(403);
  const auto [base_radius, upper_arm, rod, d1, platform_radius, e1, z1, z2, max, min] = model.lengths;
  const MATH64_Col q = make_col({-0.2, 0.5, 0.9, 1});
  const MATH64_Frame3 flange = flange_at(model, q);
  EXPECT_TRUE(MATH64_Frame3Equal({.rot = flange.rot}, {.rot = MATH64_Rotation3RotZ(1)}));
  for (int arm = 0; arm < 3; ++arm) {
    const MATH64_Rotation3 plane = MATH64_Rotation3RotZ(arm * 120 * MATH_DegToRad);
    const MATH64_Vector3 elbow =
        plane * MATH64_Vector3{base_radius + upper_arm * std::cos(q[arm]), 0, -z1 - upper_arm * std::sin(q[arm])};
    EXPECT_NEAR(distance(elbow, flange.pos + plane * MATH64_Vector3{platform_radius, 0, z2}), rod, 1e-12);
    EXPECT_LT(flange.pos.z, elbow.z);
  }
  EXPECT_FALSE(rob_inverse_kine2(model, {}, {}, {{0, 0, 0.6}}, kCfgNone)) << "the upper solution";

  model.lengths[2] = 0.3;  // Rods too short to meet.
  EXPECT_FALSE(rob_joint_check_value(model, q));
  EXPECT_TRUE(is_finite(flange_at(model, q)));
}

}  // namespace
}  // namespace tesmar
