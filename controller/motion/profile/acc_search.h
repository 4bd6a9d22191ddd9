// The choice of each cycle's path acceleration, by simulating the stop that would follow it.
//
// Internal to the velocity profile. The work per cycle is bounded by `VP_TEST_MOVE_CHECK_NUM` simulated cycles.
#pragma once

#include "controller/motion/mot_common.h"
#include "controller/motion/profile/profile_state.h"

namespace tesmar {

/// What the robot does when it reaches a stop on the path.
enum class AtStop { GoOn, Stay };

/// Replaces the plan by one that begins with the largest admissible acceleration; without one the old plan stays.
/// False when the robot stands and cannot start. The robot must be on a moving point.
[[nodiscard]] bool test_move_steps(const mot_common& common, vp_state& state, AtStop at_stop);

/// Replaces the plan by the hardest braking, if that stops sooner.
void test_quick_stop_steps(const mot_common& common, vp_state& state);

}  // namespace tesmar
