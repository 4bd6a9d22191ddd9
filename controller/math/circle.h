// The circle through three points, for circular moves, searches and calibrations. For any thread.
#pragma once

#include <optional>

#include "controller/math/vector.h"

namespace tesmar {

struct Circle {
  MATH64_Vector3 centre;
  MATH64_Vector3 normal;  ///< Unit length; the points follow each other right-handedly about it.
  double radius = 0;
};

/// Nothing when two points coincide or the three lie on a line. The test is on the triangle's shape, not its size:
/// it holds for any unit of length.
std::optional<Circle> circle_through(const MATH64_Vector3& p1, const MATH64_Vector3& p2, const MATH64_Vector3& p3);

}  // namespace tesmar
