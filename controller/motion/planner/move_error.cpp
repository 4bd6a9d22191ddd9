#include "controller/motion/planner/move_error.h"

#include "controller/motion/mot_messages.h"

namespace tesmar {
namespace {

using enum mot_move_err;

struct ErrorMessage {
  mot_move_err first;
  MotMsg message;
  int count = 1;  ///< Of codes. The message of a range names the joint.
};

constexpr ErrorMessage kMessages[] = {
    {RobotUpperLimit, MotMsg::kRobotUpperLimit, 6},
    {ExtUpperLimit, MotMsg::kExtUpperLimit, 6},
    {BaseUpperLimit, MotMsg::kBaseXUpperLimit},
    {BaseUpperLimit + 1, MotMsg::kBaseYUpperLimit},
    {BaseUpperLimit + 2, MotMsg::kBaseZUpperLimit},
    {RobotLowerLimit, MotMsg::kRobotLowerLimit, 6},
    {ExtLowerLimit, MotMsg::kExtLowerLimit, 6},
    {BaseLowerLimit, MotMsg::kBaseXLowerLimit},
    {BaseLowerLimit + 1, MotMsg::kBaseYLowerLimit},
    {BaseLowerLimit + 2, MotMsg::kBaseZLowerLimit},
    {Torque, MotMsg::kLackOfTorque, 6},
    {OutOfReach, MotMsg::kOutOfReach},
    {Singular, MotMsg::kSingularity},
    {Tilted, MotMsg::kOnlyRz},
    {InvalidCfg, MotMsg::kInvalidConfig},
    {InverseKinematics, MotMsg::kIkFailed},
    {JointRange, MotMsg::kIkJointRange, 6},
    {PalletiserAngleSum, MotMsg::kIkAngleSum},
    {DeltaLength, MotMsg::kIkLinkLength},
    {ParallelSixAxisElbow, MotMsg::kIkSixAxisElbow},
    {ParallelPalletiserElbow, MotMsg::kIkPalletiserElbow},
    {Internal, MotMsg::kInternalError},
    {PointRefused, MotMsg::kPointRefused},
    {InvalidSegment, MotMsg::kInvalidSegmentId},
    {InvalidPathType, MotMsg::kInvalidPathType},
    {InvalidSegmentKind, MotMsg::kInvalidSegmentKind},
    {Weave, MotMsg::kWeaveFailed},
};

}  // namespace

mot_move_err move_error_of(IkStatus status) {
  if (const auto joint = joint_out_of_range(status)) return JointRange + *joint;
  switch (status) {
    case IkStatus::kSolved: return None;
    case IkStatus::kOutOfReach: return OutOfReach;
    case IkStatus::kSingular: return Singular;
    case IkStatus::kTilted: return Tilted;
    case IkStatus::kInvalidCfg: return InvalidCfg;
    case IkStatus::kPalletiserAngleSum: return PalletiserAngleSum;
    case IkStatus::kDeltaLength: return DeltaLength;
    case IkStatus::kParallelSixAxisElbow: return ParallelSixAxisElbow;
    case IkStatus::kParallelPalletiserElbow: return ParallelPalletiserElbow;
    default: return InverseKinematics;
  }
}

void move_error_log(mot_move_err error) {
  for (const ErrorMessage& row : kMessages) {
    const int index = static_cast<int>(error) - static_cast<int>(row.first);
    if (index >= 0 && index < row.count) mot_log(row.message, index + 1);
  }
}

}  // namespace tesmar
