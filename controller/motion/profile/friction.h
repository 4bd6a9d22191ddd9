// The friction of a joint, from its measured table. A pure function, for any thread.
#pragma once

#include "controller/motion/mot_cfg.h"

namespace tesmar {

/// The torque (N m) that overcomes the friction at `speed_ratio` times the motor's top speed; it has the speed's sign.
double mot_fric_exe(const mot_joint_compensation& row, double speed_ratio);

}  // namespace tesmar
