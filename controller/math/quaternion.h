// Unit quaternions, for smooth interpolation through a row of orientations. Plain values, for any thread.
//
// q and -q are the same orientation. Every function here takes either, so callers need not align signs.
#pragma once

#include <span>

#include "controller/math/rotation.h"

namespace tesmar {

struct MATH64_Quat {
  double w = 1;
  double x = 0;
  double y = 0;
  double z = 0;
};

MATH64_Quat MATH64_QuatInit3(const MATH64_Rotation3& rotation);
MATH64_Rotation3 MATH64_QuatRotation(const MATH64_Quat& q);

/// The control point of `knots[index]` for `MATH64_QuatSquad`. It depends on the two neighbours only, so curves cut
/// from overlapping rows of knots meet with the same rate of turn. The first and the last knot are their own.
MATH64_Quat MATH64_QuatGetCtlPoint(std::span<const MATH64_Quat> knots, std::size_t index);

/// The orientation at `t` (0 to 1) on the curve from `q0` to `q1`, whose control points are `a` and `b`.
MATH64_Quat MATH64_QuatSquad(const MATH64_Quat& q0, const MATH64_Quat& q1, const MATH64_Quat& a, const MATH64_Quat& b,
                             double t);

}  // namespace tesmar
