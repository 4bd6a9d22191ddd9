// Why a path could not be planned or followed. The planner and the checks of its path points leave the code; the cycle
// reports it when it stops.
#pragma once

#include "controller/kinematics/robot.h"

namespace tesmar {

/// A name that stands for a range is its first code; the next five follow for the further joints, and the next two for
/// base y and z.
enum class mot_move_err {
  None = 0,
  RobotUpperLimit = 1,
  ExtUpperLimit = 7,
  BaseUpperLimit = 13,
  RobotLowerLimit = 16,
  ExtLowerLimit = 22,
  BaseLowerLimit = 28,
  Torque = 31,
  OutOfReach = 37,
  Singular = 38,
  Tilted = 39,
  InvalidCfg = 40,
  InverseKinematics = 41,
  JointRange = 42,
  PalletiserAngleSum = 48,
  DeltaLength = 49,
  ParallelSixAxisElbow = 50,
  ParallelPalletiserElbow = 51,
  Internal = 53,
  PointRefused = 55,
  InvalidSegment = 56,
  InvalidPathType = 57,
  InvalidSegmentKind = 58,
  Weave = 59,
};

/// The code of the joint `index` (from 0) in the range that begins at `first`.
constexpr mot_move_err operator+(mot_move_err first, int index) {
  return static_cast<mot_move_err>(static_cast<int>(first) + index);
}

/// Whether the path is sound up to the place of the error, so that the robot may still go there.
constexpr bool path_holds_up_to(mot_move_err error) { return error <= mot_move_err::ParallelPalletiserElbow; }

/// `None` for a solution.
mot_move_err move_error_of(IkStatus status);

/// Logs the message of a code; nothing for `None`.
void move_error_log(mot_move_err error);

}  // namespace tesmar
