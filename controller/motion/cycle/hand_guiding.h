// Hand guiding: the robot's motors carry its weight and part of its friction, and a person moves it.
// Real-time thread only.
#pragma once

#include <optional>

#include "controller/motion/cycle/drives.h"
#include "controller/motion/mot_motion_info.h"

namespace tesmar {

/// Starts from the torques of `block`, which has held the robot so far.
void start_hand_guiding(const mot_common& common, const SetPointBlock& block);

/// Turns a block that holds the robot where it is now into the torques that let it be moved.
void add_guiding_torques(const mot_common& common, const Drives& drives, SetPointBlock& block);

/// The first robot joint, from 0, that is faster than its `vel_ratio` allows.
std::optional<int> find_runaway_joint(const mot_common& common, const mot_motion_info& info);

}  // namespace tesmar
