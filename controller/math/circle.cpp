#include "controller/math/circle.h"

#include <algorithm>

namespace tesmar {

std::optional<Circle> circle_through(const MATH64_Vector3& p1, const MATH64_Vector3& p2, const MATH64_Vector3& p3) {
  // Working from p1 keeps the digits of a small triangle that lies far from the origin.
  const MATH64_Vector3 a = p2 - p1;
  const MATH64_Vector3 b = p3 - p1;
  const double aa = MATH64_Vector3DotProd(a, a);
  const double bb = MATH64_Vector3DotProd(b, b);
  const MATH64_Vector3 normal = MATH64_Vector3CrossProd(a, b);
  const double double_area = MATH64_Vector3Norm(normal);
  if (!(double_area > MATH_Epsilon64 * std::max(aa, bb))) return std::nullopt;

  const MATH64_Vector3 to_centre = MATH64_Vector3CrossProd(b * aa - a * bb, normal) / (2 * square(double_area));
  return Circle{p1 + to_centre, normal / double_area, MATH64_Vector3Norm(to_centre)};
}

}  // namespace tesmar
