// The axes of a cell and the two orders in which their values are kept.
//
// By slot: 15 fixed places, robot joints 0 to 5, external axes 6 to 11, base x, y, z 12 to 14,
// whether the axis exists or not. The status, the motor zeros and the joint zones use it.
// Packed: the axes that exist, in the same order without gaps. The velocity profile and the servo
// layer use it; `mot_common` converts between the two.
#pragma once

#include <array>

#include "controller/kinematics/robot_model.h"
#include "controller/math/column.h"

namespace tesmar {

inline constexpr int kMaxExtAxes = 6;
inline constexpr int kBaseAxes = 3;
inline constexpr int kMaxAxes = kMaxRobotJoints + kMaxExtAxes + kBaseAxes;

inline constexpr int kFirstExtSlot = kMaxRobotJoints;
inline constexpr int kFirstBaseSlot = kFirstExtSlot + kMaxExtAxes;

/// One value per axis, packed or by slot as its declaration says.
using AxisValues = std::array<double, kMaxAxes>;

/// The name of each slot, as motor_zero.conf and the messages have it.
inline constexpr std::array<const char*, kMaxAxes> kSlotNames = {"J1", "J2", "J3", "J4", "J5", "J6", "E1", "E2",
                                                                 "E3", "E4", "E5", "E6", "BX", "BY", "BZ"};

/// A position of every axis, in metres and radians. `robot` and `ext` have the configured counts;
/// `base` always has three values, 0 for an axis that is not enabled.
struct mot_joints {
  MATH64_Col robot{};
  MATH64_Col ext{};
  MATH64_Col base{};

  double& at_slot(int slot) {
    if (slot < kFirstExtSlot) return robot[slot];
    return slot < kFirstBaseSlot ? ext[slot - kFirstExtSlot] : base[slot - kFirstBaseSlot];
  }
  double at_slot(int slot) const { return const_cast<mot_joints&>(*this).at_slot(slot); }

  bool operator==(const mot_joints&) const = default;
};

}  // namespace tesmar
