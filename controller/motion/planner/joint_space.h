// Arithmetic on positions of all axes, and what a travel measures in length and time. Pure functions.
#pragma once

#include <optional>

#include "controller/motion/mot_common.h"

namespace tesmar {

constexpr mot_joints operator+(const mot_joints& a, const mot_joints& b) {
  return {a.robot + b.robot, a.ext + b.ext, a.base + b.base};
}
constexpr mot_joints operator-(const mot_joints& a, const mot_joints& b) {
  return {a.robot - b.robot, a.ext - b.ext, a.base - b.base};
}
constexpr mot_joints operator*(const mot_joints& a, double factor) {
  return {a.robot * factor, a.ext * factor, a.base * factor};
}

/// The largest magnitude among the values.
double longest_travel(const MATH64_Col& travel);
double longest_travel(const mot_joints& travel);

/// The joint-space length of a travel: the root of the sum of (travel / top speed) squared.
double get_joint_s_len(const mot_common& common, const mot_joints& travel);

struct TravelTime {
  double free = 0;    ///< At the axes' own speeds.
  double capped = 0;  ///< Also within the axis speeds of manual mode.
};

/// The shortest time of a travel at `ratio` times each axis's speed limit.
TravelTime UpdateVelInTime(const mot_common& common, const mot_joints& travel, double ratio);

/// The robot joint (from 0) that an external axis is synchronised with, if any.
std::optional<int> leading_joint(const mot_common& common, int ext_axis);

/// Gives every synchronised external axis the value of its robot joint.
void follow_leading_joints(const mot_common& common, mot_joints& joints);

/// How far an axis may be from where a move expects it: a millimetre or a degree.
constexpr double start_tolerance(const rob_joint& axis) { return axis.is_linear() ? 0.001 : MATH_DegToRad; }

}  // namespace tesmar
