#include "controller/packages/welding/aw_math.h"

namespace tesmar {

std::optional<RbtGeom_Circle> aw_math_calc_circle_by_2p_and_norm(const MATH64_Vector3& start, const MATH64_Vector3& end,
                                                                 const MATH64_Vector3& centre,
                                                                 const MATH64_Vector3& axis) {
  constexpr double kNothing = 1e-9;
  const MATH64_Vector3 from = start - RbtGeom_CalcGetProjPointOnLine(centre, axis, start).foot;
  const MATH64_Vector3 to = end - RbtGeom_CalcGetProjPointOnLine(centre, axis, end).foot;
  const double radius_start = MATH64_Vector3Norm(from), radius_end = MATH64_Vector3Norm(to);
  double angle = angle_between(from, to);
  if (std::min({MATH64_Vector3Norm(axis), radius_start, radius_end, angle}) <= kNothing) return std::nullopt;

  if (MATH64_Vector3DotProd(MATH64_Vector3CrossProd(from, to), axis) < 0) angle = 2 * MATH_Pi - angle;
  return RbtGeom_Circle{.center = centre,
                        .axis = MATH64_Vector3Normalize(axis),
                        .radius_start = radius_start,
                        .radius_end = radius_end,
                        .radius = radius_start,
                        .arc_angle = angle,
                        .arc_length = harmonic_mean(radius_start, radius_end) * angle};
}

}  // namespace tesmar
