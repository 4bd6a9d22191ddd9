// A serial chain of joints along and about the principal axes: its pose, and its torques by recursive Newton-Euler.
//
// Internal to the kinematics. A chain is built on the stack from the model's lengths whenever it is needed, which
// costs less than one sine and leaves nothing to fall out of step with the model.
#pragma once

#include <array>
#include <span>

#include "controller/kinematics/robot_model.h"
#include "controller/math/column.h"

namespace tesmar {

enum RobotJoint { kPassive = -1, kJ1, kJ2, kJ3, kJ4, kJ5, kJ6 };

/// A bit for each robot joint.
using JointSet = unsigned;
constexpr JointSet joint_bit(int joint) { return 1U << joint; }

/// A rotation about an axis, or a translation along it.
enum class ChainMove { Rx, Ry, Rz, Tx, Ty, Tz };

struct ChainJoint {
  MATH64_Vector3 offset{};  ///< From the frame before, ahead of the move.
  ChainMove move = ChainMove::Rz;
  RobotJoint joint = kPassive;  ///< The robot joint that it moves by, and whose link it carries.
  JointSet against = 0;         ///< Robot joints whose motion a parallel link takes back here.
};

struct Chain {
  int count = 0;
  std::array<ChainJoint, kMaxRobotJoints> joints{};
  MATH64_Frame3 tip{};  ///< The end of the chain on the last link.
};

struct JointMotion {
  MATH64_Col pos{};
  MATH64_Col vel{};
  MATH64_Col acc{};
};

/// What weighs on a mechanism.
struct Loading {
  std::span<const rob_load_data> links{};  ///< One for each robot joint.
  MATH64_Frame3 flange{};                  ///< On the tip.
  rob_load_data payload{};                 ///< On the flange.
  MATH64_Vector3 gravity{};                ///< In the frame that the chain starts from.
};

MATH64_Frame3 chain_pose(const Chain& chain, const MATH64_Col& joints);

/// The torque or force at each robot joint. Parallel links pass theirs on by virtual work.
MATH64_Col chain_torques(const Chain& chain, const JointMotion& motion, const Loading& loading);

}  // namespace tesmar
