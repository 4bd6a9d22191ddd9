// The few problems of plane geometry that the closed-form solutions are put together from. Internal to the kinematics.
#pragma once

#include <cmath>
#include <optional>

#include "controller/kinematics/mechanism.h"

namespace tesmar {

/// How far a target may lie beyond full stretch, m. Programs store positions rounded to a micrometre.
inline constexpr double kReachTolerance = 2e-6;

/// How far a target may lie off the line, circle or plane that an arm of up to three joints is confined to, m.
inline constexpr double kConfinementTolerance = 1e-4;

/// How far a target may be turned in a way that an arm of up to four joints cannot follow, rad.
inline constexpr double kTurnTolerance = 1e-3;

/// Below this sine of joint 5 a wrist is singular. Wide enough for the rounding of stored angles, and narrow enough
/// that keeping a joint at its reference puts a tool of 0.2 m off by no more than 0.01 mm.
inline constexpr double kSingularWrist = 5e-5;

/// Rounding does not count: a joint at 0 or pi has one posture, whichever way it was computed.
inline bool sine_is_negative(double angle) { return std::sin(angle) < -MATH_Epsilon64; }

/// The posture of a wrist `reach` in front of axis 1.
inline Posture side_of_axis(double reach) { return reach < -MATH_Epsilon64 ? kCfgBack : 0; }

/// The turn of a level frame about z.
inline double heading(const MATH64_Rotation3& level) { return std::atan2(level(1, 0), level(0, 0)); }

/// `joint`, if the wrist at `distance` from its axis is all but on it.
inline JointSet free_near_axis(RobotJoint joint, double distance) {
  constexpr double kNear = 0.01;
  return distance < kNear ? joint_bit(joint) : 0;
}

/// Whether joint 5 all but lines up the axes on either side of it.
inline bool nearly_straight_wrist(double q5) {
  constexpr double kNear = 2 * MATH_DegToRad;
  return std::abs(std::sin(q5)) < kNear;
}

/// A singular wrist has one solution for both postures, so encoder noise around 0 need not change the word.
inline Posture wrist_posture(double q5) { return std::sin(q5) <= -kSingularWrist ? kCfgFlip : 0; }

struct TurretSolution {
  double angle;
  double reach;  ///< Along the arm's plane from the axis; negative behind it.
};

/// Turns a vertical plane that passes `side` to the left of the z axis until it holds `point`. A point on the axis
/// leaves the angle at `reference`.
std::optional<TurretSolution> solve_turret(const MATH64_Vector3& point, double side, bool back, double reference);

struct TwoLinkSolution {
  double first;  ///< From the u axis.
  double bend;   ///< From the first link.
};

/// Lays two links of signed length from the origin to (u, v); angles count from u towards v. Links of one length
/// folded onto the origin leave the first at `reference`.
std::optional<TwoLinkSolution> solve_two_links(double length1, double length2, double u, double v, bool negative_bend,
                                               double reference);

/// What joint 3 of a vertical arm counts from: the upper arm, or, through a parallel link, the horizontal.
enum class ElbowDrive { Direct, ParallelLink };

/// The first three joints of a vertical arm, up to the wrist:
/// Rz(turret) T(shoulder) Ry(upper) Tz(upper_arm) Ry(elbow) T(forearm_x, 0, forearm_z).
struct ElbowArm {
  struct Angles {
    double turret;
    double upper;
    double elbow;
  };

  MATH64_Vector3 shoulder;
  double upper_arm;
  double forearm_x;
  double forearm_z;

  /// In the posture's `kCfgBack` and `kCfgBelowElbow`; `reference` is for joints 1 and 2.
  std::optional<Angles> solve(const MATH64_Vector3& wrist, Posture posture, const MATH64_Col& reference) const;

  /// The wrist's distance in front of axis 1.
  double reach(ElbowDrive drive, const MATH64_Col& joints) const;
  Posture posture(ElbowDrive drive, const MATH64_Col& joints) const;
  JointSet nearly_free(ElbowDrive drive, const MATH64_Col& joints) const;
};

constexpr JointSet elbow_against(ElbowDrive drive) { return drive == ElbowDrive::ParallelLink ? joint_bit(kJ2) : 0; }

constexpr double elbow_by_joints(ElbowDrive drive, const MATH64_Col& joints) {
  return drive == ElbowDrive::ParallelLink ? joints[kJ3] - joints[kJ2] : joints[kJ3];
}

constexpr double joint3_by_angles(ElbowDrive drive, const ElbowArm::Angles& angles) {
  return drive == ElbowDrive::ParallelLink ? angles.elbow + angles.upper : angles.elbow;
}

/// A parallel link limits the angle between upper arm and forearm, which is a right angle with the joints at 0.
template <IkStatus kFailure>
IkStatus parallel_link_status(const rob_model& model, const MATH64_Col& joints) {
  const double between_arms = MATH_Pi / 2 - elbow_by_joints(ElbowDrive::ParallelLink, joints);
  return within_linkage_limits(model, between_arms) ? IkStatus::Solved : kFailure;
}

}  // namespace tesmar
