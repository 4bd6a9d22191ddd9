// Interference zones: ranges of single axes and boxes around the flange, shared with other machines.
// A zone's output tells them that the robot is inside; its input forbids the robot to be.
//
// Real-time thread only.
#pragma once

#include "controller/motion/mot_common.h"
#include "controller/motion/mot_motion_info.h"

namespace tesmar {

/// Works out the zone fields of `info` from its joints and flange, sets the zones' outputs, and logs
/// each zone that did not forbid motion before and does now.
void update_zones(const mot_common& common, mot_motion_info& info);

}  // namespace tesmar
