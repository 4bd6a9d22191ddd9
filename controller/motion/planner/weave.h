// Weaving: the tool swings across its path while it travels, as arc welding needs.
//
// The pattern is laid out along the path, not in time: one period is what the programmed speed covers in
// 1 / frequency seconds. Whatever slows the robot slows the weave with it. Pure functions of their arguments.
#pragma once

#include <optional>

#include "controller/motion/mot_common.h"
#include "controller/motion/planner/segment.h"

namespace tesmar {

/// The name of the first field that is out of range, or null.
const char* invalid_weave_field(const mot_weave_data& weave);

bool same_weave(const mot_weave_data& a, const mot_weave_data& b);

/// Lays the pattern out along a new segment. With `carried_on`, the weave of that segment runs on into this one in
/// phase, and neither fades at the junction.
void update_weave_internal_data(tp_seg_data& segment, const mot_weave_data& data, tp_seg_data* carried_on);

/// The robot joints with the weave added, at the parameter `t` where the plain path has the axes `plain`, the tool at
/// `pose` and the heading `direction`. Nothing when the pattern cannot be placed or reached.
std::optional<MATH64_Col> update_joint_value_with_weave(const mot_common& common, const tp_seg_data& segment,
                                                        const mot_joints& plain, double t, const MATH64_Frame3& pose,
                                                        const MATH64_Vector3& direction);

/// Whether the robot weaves at full amplitude, and without stopping at the sides, all the way from `t0` to `t1`.
bool weaves_steadily(const tp_seg_weave& weave, double t0, double t1);

/// A stop at one side of the pattern.
struct WeaveHold {
  double t = 0;
  double duration = 0;
};

/// The hold that falls after `t0` and up to `t1`, if any.
std::optional<WeaveHold> weave_hold_between(const tp_seg_weave& weave, double t0, double t1);

}  // namespace tesmar
