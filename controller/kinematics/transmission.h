// From joints to motors and back, through the gear ratios and the couplings. Pure functions, for any thread.
//
// The mapping is linear: it serves speeds and accelerations as well as positions counted from the motor zeros.
#pragma once

#include "controller/kinematics/robot_model.h"
#include "controller/math/column.h"

namespace tesmar {

MATH64_Col rob_motor_by_joint(const rob_model& model, const MATH64_Col& joints);

/// No gear ratio may be 0.
MATH64_Col rob_joint_by_motor(const rob_model& model, const MATH64_Col& motors);

/// The motor torques that put `torques` (N m, or N on a linear joint) on the joints. No gear ratio may be 0.
MATH64_Col rob_motor_trq_by_joint(const rob_model& model, const MATH64_Col& torques);

}  // namespace tesmar
