#include "controller/kinematics/dynamics.h"

#include "controller/kinematics/mechanism.h"
#include "controller/kinematics/transmission.h"

namespace tesmar {
namespace {

/// The torque that the spring puts on joint 2 at `angle`.
double spring_torque(const rob_spring& spring, double angle) {
  const MATH64_Vector3 fixed_end{spring.fix_x, 0, spring.fix_z};
  const MATH64_Vector3 moving_end_at_zero{spring.move_x, 0, spring.move_z};
  const MATH64_Vector3 moving_end = MATH64_Rotation3RotY(angle) * moving_end_at_zero;
  const double stretch = distance(fixed_end, moving_end) - distance(fixed_end, moving_end_at_zero);
  const MATH64_Vector3 pull =
      MATH64_Vector3Normalize(fixed_end - moving_end) * (spring.spr_init_f + spring.spr_k * stretch);
  return MATH64_Vector3CrossProd(moving_end, pull).y;
}

}  // namespace

MATH64_Col rob_inverse_trq(const rob_model& model, const MATH64_Col& pos, const MATH64_Col& vel, const MATH64_Col& acc,
                           const rob_load_data& load, const MATH64_Vector3& gravity, SpringTorque spring) {
  const Mechanism* mechanism = mechanism_of(model);
  if (!mechanism) return MATH64_ColInit1(model.dof);

  const Loading loading{std::span(model.links).first(mechanism->joints.size()), model.flange, load,
                        unrotate(model.base.rot, gravity)};
  MATH64_Col at_joints = mechanism->torques(model, {pos, vel, acc}, loading);
  if (spring == SpringTorque::Included && model.spring.active && mechanism->takes_spring) {
    at_joints[kJ2] -= spring_torque(model.spring, pos[kJ2]);
  }

  MATH64_Col at_motors = rob_motor_trq_by_joint(model, at_joints);
  const MATH64_Col rotor_acc = rob_motor_by_joint(model, acc);
  for (int i = 0; i < model.dof; ++i) at_motors[i] += (model.joints[i].jm + model.joints[i].jm_comp) * rotor_acc[i];
  return at_motors;
}

}  // namespace tesmar
