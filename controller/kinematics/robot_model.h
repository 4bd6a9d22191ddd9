// The description of a robot arm: type, lengths, joints and masses. docs/robots.md gives the geometry of each type.
//
// A model is a plain value with nothing derived in it: fill in the fields and use it, copy it to compute on another
// thread. Metres, radians, seconds, kilograms; a linear joint counts in metres where a rotary one counts in radians.
#pragma once

#include <array>
#include <cstdint>

#include "controller/math/frame.h"
#include "controller/math/matrix.h"

namespace tesmar {

inline constexpr int kMaxRobotJoints = 6;
inline constexpr int kRobotLengths = 10;

/// The values are the type codes of motion.yml.
enum class rob_mech_type : std::int32_t {
  None = 0,
  SingleAxis = 100,
  Xyz = 301,
  Rrr = 302,
  Scara = 401,
  ScaraLiftFirst = 402,
  Delta = 403,
  Palletiser = 404,
  Pantograph = 405,
  Xyzr = 406,
  Rprr = 407,
  Rppr = 408,
  ParallelPalletiser = 409,
  SixAxis = 601,
  OffsetWrist = 602,
  SixAxisWelding = 603,
  ParallelSixAxis = 604,
};

/// The number of joints of a type; 0 for a code that has no kinematics.
int rob_joint_count(rob_mech_type type);

enum class rob_joint_type : std::int32_t { Rotary = 0, Linear = 1 };

/// One axis of the robot, of the external axes or of the base.
struct rob_joint {
  rob_joint_type type = rob_joint_type::Rotary;
  std::int32_t node_id = 0;  ///< The drive's node; 0 for a virtual axis.
  double gear_ratio = 1;     ///< Motor radians per radian, or per metre of a linear axis.
  double pos_min = 0;
  double pos_max = 0;
  double vel_max = 0;
  double acc_max = 0;
  double jerk_max = 0;

  // The motor, on its own side of the gearbox: rad/s, N m, kg m2.
  double m_vel_max = 0;
  double rate_trq = 0;  ///< Available up to `rate_vel`.
  double rate_vel = 0;
  double hs_trq = 0;  ///< Available at `hs_vel`.
  double hs_vel = 0;
  double trq_slope = 0;  ///< Torque per speed between these two points.
  double trq_ratio = 1;  ///< The share of that torque that a move may use.
  double jm = 0;         ///< Rotor inertia.
  double jm_comp = 0;    ///< Whatever else turns at motor speed; adds to `jm`.

  constexpr bool is_linear() const { return type != rob_joint_type::Rotary; }
};

/// A rigid body: the payload, given in the flange frame, or a link.
struct rob_load_data {
  double mass = 0;
  MATH64_Vector3 centre{};  ///< Of mass.
  MATH64_Matrix inertia{};  ///< About the centre of mass.

  bool operator==(const rob_load_data&) const = default;
};
static_assert(sizeof(rob_load_data) == 104);

inline bool is_finite(const rob_load_data& load) {
  return std::isfinite(load.mass) && is_finite(load.centre) && is_finite(load.inertia);
}

/// `coupleAB` is how far motor A must turn, in units of its own joint, to hold that joint while joint B moves by 1.
struct rob_couplings {
  double couple32 = 0;
  double couple34 = 0;
  double couple54 = 0;
  double couple64 = 0;
  double couple65 = 0;
};

/// A tension spring that balances joint 2. Both points are measured from axis 2 with the joint at 0.
struct rob_spring {
  bool active = false;
  double fix_x = 0;  ///< The end on link 1.
  double fix_z = 0;
  double move_x = 0;  ///< The end on link 2.
  double move_z = 0;
  double spr_k = 0;       ///< N/m.
  double spr_init_f = 0;  ///< N, with the joint at 0.
};

struct rob_model {
  rob_mech_type type = rob_mech_type::None;
  int dof = 0;                                  ///< Must be `rob_joint_count(type)`.
  std::array<double, kRobotLengths> lengths{};  ///< L1 to L10.
  std::array<rob_joint, kMaxRobotJoints> joints{};
  std::array<rob_load_data, kMaxRobotJoints> links{};  ///< Each in the frame just after its joint's motion.
  rob_couplings couplings{};
  rob_spring spring{};
  MATH64_Frame3 base{};    ///< Where the robot stands: in the world, or on the carriage of its base axes.
  MATH64_Frame3 flange{};  ///< The flange on the end of the chain.
};

}  // namespace tesmar
