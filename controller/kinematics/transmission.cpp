#include "controller/kinematics/transmission.h"

#include <array>
#include <ranges>

namespace tesmar {
namespace {

struct Coupling {
  int motor;
  int joint;  ///< The other joint, which that motor has to follow.
  double rob_couplings::*ratio;
};

/// In an order in which each row's `joint` is the `motor` of earlier rows only.
constexpr std::array<Coupling, 5> kCouplings{{
    {2, 1, &rob_couplings::couple32},
    {2, 3, &rob_couplings::couple34},
    {4, 3, &rob_couplings::couple54},
    {5, 3, &rob_couplings::couple64},
    {5, 4, &rob_couplings::couple65},
}};

/// 0 for a coupling between joints that the robot does not have.
double ratio_of(const rob_model& model, const Coupling& coupling) {
  return coupling.motor < model.dof && coupling.joint < model.dof ? model.couplings.*coupling.ratio : 0;
}

MATH64_Col divided_by_gear_ratios(const rob_model& model, const MATH64_Col& values) {
  MATH64_Col result = MATH64_ColInit1(model.dof);
  for (int i = 0; i < model.dof; ++i) result[i] = values[i] / model.joints[i].gear_ratio;
  return result;
}

}  // namespace

MATH64_Col rob_motor_by_joint(const rob_model& model, const MATH64_Col& joints) {
  MATH64_Col motors = make_col(joints.data, model.dof);
  for (const Coupling& c : kCouplings) motors[c.motor] += ratio_of(model, c) * joints[c.joint];
  for (int i = 0; i < model.dof; ++i) motors[i] *= model.joints[i].gear_ratio;
  return motors;
}

MATH64_Col rob_joint_by_motor(const rob_model& model, const MATH64_Col& motors) {
  MATH64_Col joints = divided_by_gear_ratios(model, motors);
  for (const Coupling& c : kCouplings) joints[c.motor] -= ratio_of(model, c) * joints[c.joint];
  return joints;
}

MATH64_Col rob_motor_trq_by_joint(const rob_model& model, const MATH64_Col& torques) {
  // Motors and joints do the same work, so torques go through the transpose of `rob_joint_by_motor`.
  MATH64_Col geared = torques;
  for (const Coupling& c : std::views::reverse(kCouplings)) geared[c.joint] -= ratio_of(model, c) * geared[c.motor];
  return divided_by_gear_ratios(model, geared);
}

}  // namespace tesmar
