// Six-axis arms whose last three axes meet in a point: joint 3 at the elbow (types 601 and 603) or driving it through
// a parallel link (604). That point fixes joints 1 to 3, and the orientation then joints 4 to 6.
#include "controller/kinematics/mechanisms/arm_geometry.h"

namespace tesmar {
namespace {

using enum ChainMove;

/// Ry(pi/2): the flange's z points along axis 6.
constexpr MATH64_Rotation3 kFlangeOnLink6 = MATH64_Rotation3Init2(-kUnitZ, kUnitY, kUnitX);

template <ElbowDrive kDrive>
Chain chain(const rob_model& model) {
  const auto [x1, x2, x3, y1, z1, z2, z3, y2] = first_lengths<8>(model);
  return {6,
          {{{{}, Rz, kJ1},
            {{x1, y1, z1}, Ry, kJ2},
            {{0, 0, z2}, Ry, kJ3, elbow_against(kDrive)},
            {{x2, y2, z3}, Rx, kJ4},
            {{}, Ry, kJ5},
            {{}, Rx, kJ6}}},
          {{x3, 0, 0}, kFlangeOnLink6}};
}

ElbowArm arm_of(const rob_model& model) {
  const auto [x1, x2, x3, y1, z1, z2, z3, y2] = first_lengths<8>(model);
  return {.shoulder = {x1, y1 + y2, z1}, .upper_arm = z2, .forearm_x = x2, .forearm_z = z3};
}

struct WristAngles {
  double q4;
  double q5;
  double q6;
};

/// Splits `wrist` into Rx(q4) Ry(q5) Rx(q6). The later angles are taken from what q4 leaves over, so the three agree
/// even where q4 itself is barely determined.
WristAngles solve_wrist(const MATH64_Rotation3& wrist, bool flip, double reference_q4) {
  const MATH64_Vector3 axis6 = wrist.x_axis() * (flip ? -1 : 1);
  const bool singular = square(axis6.y) + square(axis6.z) < square(kSingularWrist);
  const double q4 = singular ? reference_q4 : std::atan2(axis6.y, -axis6.z);
  const MATH64_Rotation3 rest = MATH64_Rotation3RotX(-q4) * wrist;
  return {q4, std::atan2(-rest(2, 0), rest(0, 0)), std::atan2(-rest(1, 2), rest(1, 1))};
}

template <ElbowDrive kDrive>
IkResult inverse(const rob_model& model, const IkRequest& request) {
  const double x3 = model.lengths[2];
  const MATH64_Vector3 wrist_centre = request.tip.pos - request.tip.rot.z_axis() * x3;
  const auto arm = arm_of(model).solve(wrist_centre, request.posture, request.reference);
  if (!arm) return kNoSolution;

  const MATH64_Rotation3 forearm = MATH64_Rotation3RotZ(arm->turret) * MATH64_Rotation3RotY(arm->upper + arm->elbow);
  const auto [q4, q5, q6] =
      solve_wrist(MATH64_Rotation3Inverse(forearm) * request.tip.rot * MATH64_Rotation3Inverse(kFlangeOnLink6),
                  request.posture & kCfgFlip, request.reference[kJ4]);
  return solved({arm->turret, arm->upper, joint3_by_angles(kDrive, *arm), q4, q5, q6});
}

template <ElbowDrive kDrive>
Posture posture(const rob_model& model, const MATH64_Col& joints) {
  return arm_of(model).posture(kDrive, joints) | wrist_posture(joints[kJ5]);
}

template <ElbowDrive kDrive>
JointSet nearly_free(const rob_model& model, const MATH64_Col& joints) {
  return arm_of(model).nearly_free(kDrive, joints) | (nearly_straight_wrist(joints[kJ5]) ? joint_bit(kJ4) : 0);
}

template <ElbowDrive kDrive>
constexpr Mechanism six_axis(Mechanism::JointQuery<IkStatus> linkage_status) {
  return {
      .joints = "RRRRRR",
      .forward = serial_forward<chain<kDrive>>,
      .torques = serial_torques<chain<kDrive>>,
      .inverse = inverse<kDrive>,
      .posture = posture<kDrive>,
      .cfg_bits = kCfgBack | kCfgBelowElbow | kCfgFlip,
      .nearly_free = nearly_free<kDrive>,
      .linkage_status = linkage_status,
      .takes_spring = true,
  };
}

}  // namespace

constinit const Mechanism kSixAxis = six_axis<ElbowDrive::Direct>(no_linkage);
constinit const Mechanism kParallelSixAxis =
    six_axis<ElbowDrive::ParallelLink>(parallel_link_status<IkStatus::ParallelSixAxisElbow>);

}  // namespace tesmar
