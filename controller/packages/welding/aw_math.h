/// The arc of a circular move, as the restart path and the stitches measure it. A pure function in metres and radians;
/// the poses along it, and along a line, come from the planner's geometry.
#pragma once

#include "controller/motion/planner/geometry.h"

namespace tesmar {

/// The arc from `start` to `end`, right-handed about `axis`, which may have any length. Its radius is that of the
/// start, its length that of the harmonic mean of both radii. Nothing when an end lies on the axis, or both in one
/// direction.
std::optional<RbtGeom_Circle> aw_math_calc_circle_by_2p_and_norm(const MATH64_Vector3& start, const MATH64_Vector3& end,
                                                                 const MATH64_Vector3& centre,
                                                                 const MATH64_Vector3& axis);

}  // namespace tesmar
