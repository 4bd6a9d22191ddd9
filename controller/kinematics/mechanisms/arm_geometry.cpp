#include "controller/kinematics/mechanisms/arm_geometry.h"

#include <algorithm>

namespace tesmar {
namespace {

/// The forearm's lean from the line of the upper arm with the elbow at 0.
double forearm_lean(const ElbowArm& arm) { return std::atan2(arm.forearm_x, arm.forearm_z); }

}  // namespace

std::optional<TurretSolution> solve_turret(const MATH64_Vector3& point, double side, bool back, double reference) {
  const double radius = std::sqrt(square(point.x) + square(point.y));
  if (radius < std::abs(side) - kReachTolerance) return std::nullopt;
  if (radius < kReachTolerance) return TurretSolution{reference, 0};

  const double reach = (back ? -1 : 1) * std::sqrt(std::max(square(radius) - square(side), 0.0));
  // The angle from (reach, side) to (x, y).
  return TurretSolution{std::atan2(reach * point.y - side * point.x, reach * point.x + side * point.y), reach};
}

std::optional<TwoLinkSolution> solve_two_links(double length1, double length2, double u, double v, bool negative_bend,
                                               double reference) {
  const double span = std::sqrt(square(u) + square(v));
  const double stretched = std::abs(length1) + std::abs(length2);
  const double folded = std::abs(std::abs(length1) - std::abs(length2));
  if (length1 * length2 == 0 || span > stretched + kReachTolerance || span < folded - kReachTolerance) {
    return std::nullopt;
  }

  const double cos_bend =
      std::clamp((square(span) - square(length1) - square(length2)) / (2 * length1 * length2), -1.0, 1.0);
  const double sin_bend = (negative_bend ? -1 : 1) * std::sqrt(1 - square(cos_bend));
  const double bend = std::atan2(sin_bend, cos_bend);
  if (span < kReachTolerance) return TwoLinkSolution{reference, bend};

  // The angle from where the links end with the first at 0 to (u, v).
  const double end_u = length1 + length2 * cos_bend;
  const double end_v = length2 * sin_bend;
  return TwoLinkSolution{std::atan2(end_u * v - end_v * u, end_u * u + end_v * v), bend};
}

std::optional<ElbowArm::Angles> ElbowArm::solve(const MATH64_Vector3& wrist, Posture posture,
                                                const MATH64_Col& reference) const {
  const auto turret = solve_turret(wrist, shoulder.y, posture & kCfgBack, reference[kJ1]);
  if (!turret) return std::nullopt;

  const bool below = posture & kCfgBelowElbow;
  // A turn about y takes z towards x.
  const auto links = solve_two_links(upper_arm, std::sqrt(square(forearm_x) + square(forearm_z)), wrist.z - shoulder.z,
                                     turret->reach - shoulder.x, below != (forearm_x < 0), reference[kJ2]);
  if (!links) return std::nullopt;
  return Angles{turret->angle, links->first, links->bend - forearm_lean(*this)};
}

double ElbowArm::reach(ElbowDrive drive, const MATH64_Col& joints) const {
  const double slope = joints[kJ2] + elbow_by_joints(drive, joints);
  return shoulder.x + upper_arm * std::sin(joints[kJ2]) + forearm_x * std::cos(slope) + forearm_z * std::sin(slope);
}

Posture ElbowArm::posture(ElbowDrive drive, const MATH64_Col& joints) const {
  const double bend = elbow_by_joints(drive, joints) + forearm_lean(*this);
  return side_of_axis(reach(drive, joints)) | (sine_is_negative(forearm_x < 0 ? -bend : bend) ? kCfgBelowElbow : 0);
}

JointSet ElbowArm::nearly_free(ElbowDrive drive, const MATH64_Col& joints) const {
  return free_near_axis(kJ1, std::hypot(reach(drive, joints), shoulder.y));
}

}  // namespace tesmar
