// Why a path could not be planned or followed. The planner leaves the code; the cycle reports it when it stops.
#pragma once

#include "controller/kinematics/robot.h"

namespace tesmar {

/// A name that stands for a range is its first code; the next five follow for the further joints, and the next two for
/// base y and z.
enum class mot_move_err {
  kNone = 0,
  kRobotUpperLimit = 1,
  kExtUpperLimit = 7,
  kBaseUpperLimit = 13,
  kRobotLowerLimit = 16,
  kExtLowerLimit = 22,
  kBaseLowerLimit = 28,
  kTorque = 31,
  kOutOfReach = 37,
  kSingular = 38,
  kTilted = 39,
  kInvalidCfg = 40,
  kInverseKinematics = 41,
  kJointRange = 42,
  kPalletiserAngleSum = 48,
  kDeltaLength = 49,
  kParallelSixAxisElbow = 50,
  kParallelPalletiserElbow = 51,
  kInternal = 53,
  kPointRefused = 55,
  kInvalidSegment = 56,
  kInvalidPathType = 57,
  kInvalidSegmentKind = 58,
  kWeave = 59,
};

/// The code of the joint `index` (from 0) in the range that begins at `first`.
constexpr mot_move_err operator+(mot_move_err first, int index) {
  return static_cast<mot_move_err>(static_cast<int>(first) + index);
}

/// Whether the path is sound up to the place of the error, so that the robot may still go there.
constexpr bool path_holds_up_to(mot_move_err error) { return error <= mot_move_err::kParallelPalletiserElbow; }

/// `kNone` for a solution.
mot_move_err move_error_of(IkStatus status);

/// Logs the message of a code; nothing for `kNone`.
void move_error_log(mot_move_err error);

}  // namespace tesmar
