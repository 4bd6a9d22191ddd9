#include "controller/math/quaternion.h"

#include <Eigen/Geometry>

namespace tesmar {
namespace {

using Eigen::Quaterniond;

Quaterniond to_eigen(const MATH64_Quat& q) { return {q.w, q.x, q.y, q.z}; }
MATH64_Quat from_eigen(const Quaterniond& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// `q` or -q, whichever lies on the side of `reference`.
Quaterniond aligned(const MATH64_Quat& q, const Quaterniond& reference) {
  Quaterniond result = to_eigen(q);
  if (result.dot(reference) < 0) result.coeffs() *= -1;
  return result;
}

/// Unlike Eigen's, this takes the signs as they are: turning to the shorter arc half way along a curve would be a jump.
Quaterniond slerp(const Quaterniond& a, const Quaterniond& b, double t) {
  const double angle = 2 * std::atan2((a.coeffs() - b.coeffs()).norm(), (a.coeffs() + b.coeffs()).norm());
  if (angle == 0) return a;
  return Quaterniond(a.coeffs() * std::sin((1 - t) * angle) + b.coeffs() * std::sin(t * angle)).normalized();
}

}  // namespace

MATH64_Quat MATH64_QuatInit3(const MATH64_Rotation3& r) {
  Eigen::Matrix3d matrix;
  matrix << r(0, 0), r(0, 1), r(0, 2), r(1, 0), r(1, 1), r(1, 2), r(2, 0), r(2, 1), r(2, 2);
  return from_eigen(Quaterniond(matrix).normalized());
}

MATH64_Rotation3 MATH64_QuatRotation(const MATH64_Quat& q) {
  const Eigen::Matrix3d matrix = to_eigen(q).toRotationMatrix();
  const auto row = [&matrix](int i) { return MATH64_Vector3{matrix(i, 0), matrix(i, 1), matrix(i, 2)}; };
  return {{row(0), row(1), row(2)}};
}

MATH64_Quat MATH64_QuatGetCtlPoint(std::span<const MATH64_Quat> knots, std::size_t index) {
  if (index == 0 || index + 1 == knots.size()) return knots[index];
  const Quaterniond knot = to_eigen(knots[index]);
  const auto turn_to = [&knot](const MATH64_Quat& neighbour) -> Eigen::Vector3d {
    const Eigen::AngleAxisd turn(knot.conjugate() * to_eigen(neighbour));
    return turn.axis() * turn.angle();
  };
  const Eigen::Vector3d lean = -(turn_to(knots[index - 1]) + turn_to(knots[index + 1])) / 4;
  return from_eigen(knot * Quaterniond(Eigen::AngleAxisd(lean.norm(), lean.normalized())));
}

MATH64_Quat MATH64_QuatSquad(const MATH64_Quat& q0, const MATH64_Quat& q1, const MATH64_Quat& a, const MATH64_Quat& b,
                             double t) {
  const Quaterniond start = to_eigen(q0);
  const Quaterniond end = aligned(q1, start);
  return from_eigen(slerp(slerp(start, end, t), slerp(aligned(a, start), aligned(b, end), t), 2 * t * (1 - t)));
}

}  // namespace tesmar
