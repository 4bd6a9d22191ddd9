#include "controller/motion/planner/geometry.h"

#include <cmath>

#include "controller/math/circle.h"
#include "controller/math/matrix.h"
#include "controller/motion/planner/segment.h"

namespace tesmar {

double angle_between(const MATH64_Vector3& a, const MATH64_Vector3& b) {
  return std::atan2(MATH64_Vector3Norm(MATH64_Vector3CrossProd(a, b)), MATH64_Vector3DotProd(a, b));
}

std::optional<MATH64_Frame3> RbtGeom_CalcPoseOnLineByLen(const MATH64_Frame3& start, const MATH64_Frame3& end,
                                                         double total_length, double length, BeyondEnd beyond) {
  if (length == 0) return start;
  if (length >= total_length && beyond == BeyondEnd::EndFrame) return end;
  if (total_length == 0) return std::nullopt;
  return interpolate(start, end, length / total_length);
}

std::optional<RbtGeom_Circle> RbtGeom_CalcCircleBy3Points(const MATH64_Vector3& start, const MATH64_Vector3& via,
                                                          const MATH64_Vector3& end) {
  const auto circle = circle_through(start, via, end);
  if (!circle) return std::nullopt;
  // The path turns at the via point by half the arc's angle.
  const double angle = 2 * angle_between(via - start, end - via);
  const double radius = circle->radius;
  return RbtGeom_Circle{circle->centre, circle->normal, radius, radius, radius, angle, radius * angle};
}

std::optional<RbtGeom_Circle> RbtGeom_CalcCircleBy2Points(const MATH64_Vector3& start, const MATH64_Vector3& end,
                                                          const MATH64_Vector3& center) {
  const double radius_start = distance(start, center);
  const double radius_end = distance(end, center);
  if (MATH64_Equal(radius_start, 0) || MATH64_Equal(radius_end, 0)) return std::nullopt;

  const MATH64_Vector3 normal = MATH64_Vector3CrossProd((start - center) / radius_start, (end - center) / radius_end);
  if (MATH64_Equal(MATH64_Vector3Norm(normal), 0)) return std::nullopt;
  const double radius = harmonic_mean(radius_start, radius_end);
  const double angle = angle_between(start - center, end - center);
  return RbtGeom_Circle{center,        MATH64_Vector3Normalize(normal), radius_start, radius_end, radius, angle,
                        radius * angle};
}

std::optional<MATH64_Frame3> RbtGeom_CalcPoseOnCircleByLen(const MATH64_Frame3& start, const MATH64_Frame3& end,
                                                           const RbtGeom_Circle& circle, double length) {
  if (length == 0) return start;
  if (length >= circle.arc_length) return end;
  if (circle.radius <= 0 || circle.arc_length <= 0) return std::nullopt;
  return MATH64_Frame3{
      circle.center + MATH64_Rotation3Rot(circle.axis, length / circle.radius) * (start.pos - circle.center),
      interpolate(start, end, length / circle.arc_length).rot};
}

std::optional<double> RbtGeom_CalcSegLenOnCircle(const MATH64_Vector3& start, const MATH64_Vector3& end,
                                                 const RbtGeom_Circle& circle, const MATH64_Vector3& point) {
  if (start == end || point == end) return std::nullopt;
  const double length = 2 * angle_between(start - end, point - end) * circle.radius;
  return length <= circle.arc_length ? std::optional(length) : std::nullopt;
}

std::optional<MATH64_Frame3> RbtGeom_CalcPoseOnCartByLen(tp_seg_kind kind, const MATH64_Frame3& start,
                                                         const MATH64_Frame3& end, const RbtGeom_Circle& circle,
                                                         double total_length, double length) {
  if (kind == tp_seg_kind::Line) return RbtGeom_CalcPoseOnLineByLen(start, end, total_length, length);
  if (kind == tp_seg_kind::Circle) return RbtGeom_CalcPoseOnCircleByLen(start, end, circle, length);
  return std::nullopt;
}

LineProjection RbtGeom_CalcGetProjPointOnLine(const MATH64_Vector3& origin, const MATH64_Vector3& direction,
                                              const MATH64_Vector3& point) {
  const MATH64_Vector3 along = MATH64_Vector3Normalize(direction);
  const MATH64_Vector3 foot = origin + along * MATH64_Vector3DotProd(along, point - origin);
  return {foot, distance(foot, point)};
}

std::optional<MATH64_Frame3> RbtGeom_CalcPoseWithOffsetYZ(const MATH64_Frame3& pose, const MATH64_Vector3& reference,
                                                          double offset_y, double offset_z) {
  const MATH64_Vector3 z = MATH64_Vector3Normalize(pose.rot.z_axis());
  const MATH64_Vector3 y = MATH64_Vector3Normalize(MATH64_Vector3CrossProd(z, pose.pos - reference));
  if (y == MATH64_Vector3{}) return std::nullopt;
  return MATH64_Frame3{pose.pos + y * offset_y + z * offset_z, pose.rot};
}

std::optional<MATH64_Vector3> RbtGeom_CalcCenterPointBy4P(const std::array<MATH64_Vector3, 4>& points) {
  // The centre lies on the plane halfway between each two neighbours.
  MATH64_Matrix normals;
  MATH64_Vector3 offsets;
  for (int i = 0; i < 3; ++i) {
    normals.rows[i] = points[i + 1] - points[i];
    offsets[i] = MATH64_Vector3DotProd(normals.rows[i], (points[i + 1] + points[i]) / 2);
  }
  const auto inverse = MATH64_MatrixInverse(normals);
  return inverse ? std::optional(*inverse * offsets) : std::nullopt;
}

}  // namespace tesmar
