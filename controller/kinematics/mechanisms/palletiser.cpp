// Vertical arms of four joints whose linkage keeps the flange level: joint 3 at the elbow (type 404) or driving it
// through a parallel link (409).
#include "controller/kinematics/mechanisms/arm_geometry.h"

namespace tesmar {
namespace {

using enum ChainMove;

template <ElbowDrive kDrive>
Chain chain(const rob_model& model) {
  const auto [x1, x2, x3, y1, z1, z2, z3] = first_lengths<7>(model);
  // The wrist takes back the forearm's slope: q2 + q3, or q3 alone behind a parallel link.
  constexpr JointSet kSlope = (joint_bit(kJ2) | joint_bit(kJ3)) & ~elbow_against(kDrive);
  return {5,
          {{{{}, Rz, kJ1},
            {{x1, y1, z1}, Ry, kJ2},
            {{0, 0, z2}, Ry, kJ3, elbow_against(kDrive)},
            {{x2, 0, 0}, Ry, kPassive, kSlope},
            {{x3, 0, -z3}, Rz, kJ4}}}};
}

/// The level piece beyond the wrist never tilts, so it may as well be counted into the shoulder.
ElbowArm arm_of(const rob_model& model) {
  const auto [x1, x2, x3, y1, z1, z2, z3] = first_lengths<7>(model);
  return {.shoulder = {x1 + x3, y1, z1 - z3}, .upper_arm = z2, .forearm_x = x2, .forearm_z = 0};
}

template <ElbowDrive kDrive>
IkResult inverse(const rob_model& model, const IkRequest& request) {
  const auto arm = arm_of(model).solve(request.tip.pos, request.posture, request.reference);
  if (!arm) return kNoSolution;
  return solved({arm->turret, arm->upper, joint3_by_angles(kDrive, *arm), heading(request.tip.rot) - arm->turret});
}

template <ElbowDrive kDrive>
Posture posture(const rob_model& model, const MATH64_Col& joints) {
  return arm_of(model).posture(kDrive, joints);
}

template <ElbowDrive kDrive>
JointSet nearly_free(const rob_model& model, const MATH64_Col& joints) {
  return arm_of(model).nearly_free(kDrive, joints);
}

IkStatus angle_sum_status(const rob_model& model, const MATH64_Col& joints) {
  return within_linkage_limits(model, joints[kJ2] + joints[kJ3]) ? IkStatus::Solved : IkStatus::PalletiserAngleSum;
}

template <ElbowDrive kDrive>
constexpr Mechanism palletiser(Mechanism::JointQuery<IkStatus> linkage_status) {
  return {
      .joints = "RRRR",
      .forward = serial_forward<chain<kDrive>>,
      .torques = serial_torques<chain<kDrive>>,
      .inverse = inverse<kDrive>,
      .posture = posture<kDrive>,
      .nearly_free = nearly_free<kDrive>,
      .linkage_status = linkage_status,
      .takes_spring = true,
  };
}

}  // namespace

constinit const Mechanism kPalletiser = palletiser<ElbowDrive::Direct>(angle_sum_status);
constinit const Mechanism kParallelPalletiser =
    palletiser<ElbowDrive::ParallelLink>(parallel_link_status<IkStatus::ParallelPalletiserElbow>);

}  // namespace tesmar
