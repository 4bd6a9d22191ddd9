// The delta (type 403): three upper arms, 120 degrees apart, hold a level platform by rods; joint 4 turns the flange.
//
// Moving each arm inwards by the platform's radius makes the rods meet at the platform's centre, which is then a rod's
// length from each of the three elbows. Everything below works on that narrowed figure.
#include "controller/kinematics/mechanisms/arm_geometry.h"
#include "controller/math/circle.h"

namespace tesmar {
namespace {

using enum ChainMove;
constexpr auto dot = MATH64_Vector3DotProd;

constexpr int kArms = 3;
constexpr double kSin120 = std::numbers::sqrt3 / 2;
constexpr std::array<MATH64_Vector3, kArms> kOutward{{{1, 0, 0}, {-0.5, kSin120, 0}, {-0.5, -kSin120, 0}}};

struct Delta {
  explicit Delta(const rob_model& model) {
    const auto [base_radius, b1, c1, d1, platform_radius, e1, z1, z2] = first_lengths<8>(model);
    shoulder_radius = base_radius - platform_radius;
    shoulder_drop = z1;
    upper_arm = b1;
    rod = c1;
    flange_drop = z2;
  }

  MATH64_Vector3 shoulder(int arm) const { return kOutward[arm] * shoulder_radius - kUnitZ * shoulder_drop; }

  /// From the shoulder to the elbow. A quarter turn further it is its own derivative by the angle.
  MATH64_Vector3 upper(int arm, double angle) const {
    return (kOutward[arm] * std::cos(angle) - kUnitZ * std::sin(angle)) * upper_arm;
  }

  MATH64_Vector3 elbow(int arm, double angle) const { return shoulder(arm) + upper(arm, angle); }

  /// The platform as a chain: slides to the x, y and z of its centre, then joint 4.
  Chain platform_chain() const {
    return {4, {{{{}, Tx, kJ1}, {{}, Ty, kJ2}, {{}, Tz, kJ3}, {{}, Rz, kJ4}}}, {{0, 0, -flange_drop}}};
  }

  double shoulder_radius;
  double shoulder_drop;
  double upper_arm;
  double rod;
  double flange_drop;
};

MATH64_Col platform_values(const MATH64_Vector3& centre, const MATH64_Col& joints) {
  return make_col({centre.x, centre.y, centre.z, joints[kJ4]});
}

struct Platform {
  MATH64_Vector3 centre;
  bool assembled;  ///< If not, the rods cannot meet, and `centre` is where they come closest to it.
};

/// The lower of the two points that are a rod's length from all three elbows.
Platform platform_of(const Delta& delta, const MATH64_Col& q) {
  const auto circle = circle_through(delta.elbow(0, q[kJ1]), delta.elbow(1, q[kJ2]), delta.elbow(2, q[kJ3]));
  if (!circle) return {{}, false};
  const MATH64_Vector3 down = circle->normal.z > 0 ? -circle->normal : circle->normal;
  const double depth_squared = square(delta.rod) - square(circle->radius);
  return {circle->centre + down * std::sqrt(std::max(depth_squared, 0.0)), depth_squared >= 0};
}

MATH64_Frame3 forward(const rob_model& model, const MATH64_Col& joints) {
  const Delta delta(model);
  return chain_pose(delta.platform_chain(), platform_values(platform_of(delta, joints).centre, joints));
}

IkResult inverse(const rob_model& model, const IkRequest& request) {
  const Delta delta(model);
  const MATH64_Vector3 centre = request.tip.pos + kUnitZ * delta.flange_drop;

  IkResult result = solved({0, 0, 0, heading(request.tip.rot)});
  for (int arm = 0; arm < kArms; ++arm) {
    // Seen along the arm's axis, upper arm and rod are two links in a plane; the elbow points outwards.
    const MATH64_Vector3 span = centre - delta.shoulder(arm);
    const double aside = dot(span, MATH64_Vector3CrossProd(kUnitZ, kOutward[arm]));
    if (std::abs(aside) >= delta.rod) return kNoSolution;
    const auto links = solve_two_links(delta.upper_arm, std::sqrt(square(delta.rod) - square(aside)),
                                       dot(span, kOutward[arm]), -span.z, false, request.reference[arm]);
    if (!links) return kNoSolution;
    result.joints[arm] = links->first;
  }
  // The same angles may hold the target only as the upper solution.
  return distance(platform_of(delta, result.joints).centre, centre) <= kConfinementTolerance ? result : kNoSolution;
}

IkStatus linkage_status(const rob_model& model, const MATH64_Col& joints) {
  const Platform platform = platform_of(Delta(model), joints);
  const bool holds = platform.assembled && within_linkage_limits(model, MATH64_Vector3Norm(platform.centre));
  return holds ? IkStatus::Solved : IkStatus::DeltaLength;
}

/// The torque that an upper arm takes by itself.
double upper_arm_torque(int arm, const JointMotion& motion, const Loading& loading) {
  constexpr Chain kUpperArm{1, {{{{}, Ry, kJ1}}}};
  const MATH64_Vector3 gravity_along_arm{dot(loading.gravity, kOutward[arm]), 0, loading.gravity.z};
  return chain_torques(kUpperArm, {make_col({motion.pos[arm]}), {}, make_col({motion.acc[arm]})},
                       {.links = loading.links.subspan(arm, 1), .gravity = gravity_along_arm})[0];
}

/// The torques that the platform takes, with link 4 and the payload. The rods count as massless.
///
/// A rod keeps its length, so along it the platform moves as the elbow does. These three conditions give the
/// platform's velocity, their derivatives its acceleration, and their transpose the share of each arm in its force.
MATH64_Col platform_torques(const Delta& delta, const JointMotion& motion, const Loading& loading) {
  const MATH64_Vector3 centre = platform_of(delta, motion.pos).centre;
  MATH64_Matrix rods;
  std::array<MATH64_Vector3, kArms> swing;  // Of each elbow, per radian.
  MATH64_Vector3 leverage;
  MATH64_Vector3 vel_along_rods;
  for (int arm = 0; arm < kArms; ++arm) {
    rods.rows[arm] = centre - delta.elbow(arm, motion.pos[arm]);
    swing[arm] = delta.upper(arm, motion.pos[arm] + MATH_Pi / 2);
    leverage[arm] = dot(rods.rows[arm], swing[arm]);
    vel_along_rods[arm] = leverage[arm] * motion.vel[arm];
  }
  // Rods that lie in one plane hold nothing across it; the platform then puts no defined torque on the arms.
  const MATH64_Matrix from_rods = MATH64_MatrixInverse(rods).value_or(MATH64_Matrix{});
  const MATH64_Vector3 vel = from_rods * vel_along_rods;

  MATH64_Vector3 acc_along_rods;
  for (int arm = 0; arm < kArms; ++arm) {
    const MATH64_Vector3 rod_rate = vel - swing[arm] * motion.vel[arm];
    const MATH64_Vector3 elbow_acc =
        swing[arm] * motion.acc[arm] - delta.upper(arm, motion.pos[arm]) * square(motion.vel[arm]);
    acc_along_rods[arm] = dot(rods.rows[arm], elbow_acc) - dot(rod_rate, rod_rate);
  }
  const MATH64_Vector3 acc = from_rods * acc_along_rods;

  const std::array<rob_load_data, 4> links{{{}, {}, {}, loading.links[kJ4]}};
  const MATH64_Col forces = chain_torques(
      delta.platform_chain(),
      {platform_values(centre, motion.pos), platform_values(vel, motion.vel), platform_values(acc, motion.acc)},
      {links, loading.flange, loading.payload, loading.gravity});

  const MATH64_Vector3 rod_loads =
      from_rods.rows[0] * forces[0] + from_rods.rows[1] * forces[1] + from_rods.rows[2] * forces[2];
  return make_col({leverage.x * rod_loads.x, leverage.y * rod_loads.y, leverage.z * rod_loads.z, forces[kJ4]});
}

MATH64_Col torques(const rob_model& model, const JointMotion& motion, const Loading& loading) {
  MATH64_Col result = platform_torques(Delta(model), motion, loading);
  for (int arm = 0; arm < kArms; ++arm) result[arm] += upper_arm_torque(arm, motion, loading);
  return result;
}

}  // namespace

constinit const Mechanism kDelta{
    .joints = "RRRR",
    .forward = forward,
    .torques = torques,
    .inverse = inverse,
    .linkage_status = linkage_status,
};

}  // namespace tesmar
