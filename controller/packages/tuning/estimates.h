/// From what the motion core's probe has gathered over some moves of one joint to what its model lacks. Plain
/// functions; every value is on the motor's side of the gear.
#pragma once

#include <optional>
#include <span>

#include "controller/motion/mot_motion_info.h"

namespace tesmar {

/// The mean torque error at constant speed, N m. Where both directions were seen, an error of the gravity model
/// cancels. Nothing when the joint never ran at constant speed.
std::optional<double> estimate_friction(const mot_joint_probe& probe);

/// The torque error at peak acceleration over that acceleration, kg m2: the mean of both signs, where one that gives
/// no result or a negative one counts as 0. The model must include the friction by now.
double estimate_inertia(const mot_joint_probe& probe);

/// Nothing when none is positive.
std::optional<double> mean_of_positive(std::span<const double> estimates);

}  // namespace tesmar
