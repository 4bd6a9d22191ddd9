// Inverse dynamics of every robot type. A pure function that allocates nothing, for any thread.
#pragma once

#include "controller/kinematics/robot_model.h"
#include "controller/math/column.h"

namespace tesmar {

/// The acceleration of free fall in the world, m/s2.
inline constexpr MATH64_Vector3 kGravity{0, 0, -9.81};

/// The spring's torque depends on the position alone: it belongs with gravity, not with the terms of the motion.
enum class SpringTorque { Included = 0, LeftOut = 1 };

/// The torque of each motor (N m, on its own side of the gearbox, with its rotor and without friction) while the arm
/// moves through `pos` at `vel` and `acc` and carries `load`. `gravity` is given in the world, so a robot on a wall or
/// a ceiling needs only its base frame.
MATH64_Col rob_inverse_trq(const rob_model& model, const MATH64_Col& pos, const MATH64_Col& vel, const MATH64_Col& acc,
                           const rob_load_data& load, const MATH64_Vector3& gravity, SpringTorque spring);

}  // namespace tesmar
