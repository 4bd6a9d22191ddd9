#include "controller/motion/move_error.h"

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
    {RobotUpperLimit, MotMsg::RobotUpperLimit, 6},
    {ExtUpperLimit, MotMsg::ExtUpperLimit, 6},
    {BaseUpperLimit, MotMsg::BaseXUpperLimit},
    {BaseUpperLimit + 1, MotMsg::BaseYUpperLimit},
    {BaseUpperLimit + 2, MotMsg::BaseZUpperLimit},
    {RobotLowerLimit, MotMsg::RobotLowerLimit, 6},
    {ExtLowerLimit, MotMsg::ExtLowerLimit, 6},
    {BaseLowerLimit, MotMsg::BaseXLowerLimit},
    {BaseLowerLimit + 1, MotMsg::BaseYLowerLimit},
    {BaseLowerLimit + 2, MotMsg::BaseZLowerLimit},
    {Torque, MotMsg::LackOfTorque, 6},
    {OutOfReach, MotMsg::OutOfReach},
    {Singular, MotMsg::Singularity},
    {Tilted, MotMsg::OnlyRz},
    {InvalidCfg, MotMsg::InvalidConfig},
    {InverseKinematics, MotMsg::IkFailed},
    {JointRange, MotMsg::IkJointRange, 6},
    {PalletiserAngleSum, MotMsg::IkAngleSum},
    {DeltaLength, MotMsg::IkLinkLength},
    {ParallelSixAxisElbow, MotMsg::IkSixAxisElbow},
    {ParallelPalletiserElbow, MotMsg::IkPalletiserElbow},
    {Internal, MotMsg::InternalError},
    {PointRefused, MotMsg::PointRefused},
    {InvalidSegment, MotMsg::InvalidSegmentId},
    {InvalidPathType, MotMsg::InvalidPathType},
    {InvalidSegmentKind, MotMsg::InvalidSegmentKind},
    {Weave, MotMsg::WeaveFailed},
};

}  // namespace

mot_move_err move_error_of(IkStatus status) {
  if (const auto joint = joint_out_of_range(status)) return JointRange + *joint;
  switch (status) {
    case IkStatus::Solved: return None;
    case IkStatus::OutOfReach: return OutOfReach;
    case IkStatus::Singular: return Singular;
    case IkStatus::Tilted: return Tilted;
    case IkStatus::InvalidCfg: return InvalidCfg;
    case IkStatus::PalletiserAngleSum: return PalletiserAngleSum;
    case IkStatus::DeltaLength: return DeltaLength;
    case IkStatus::ParallelSixAxisElbow: return ParallelSixAxisElbow;
    case IkStatus::ParallelPalletiserElbow: return ParallelPalletiserElbow;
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
