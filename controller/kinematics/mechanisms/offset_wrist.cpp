// The six-axis arm with three parallel axes and an offset wrist (type 602). Axes 5 and 6 meet at a fixed distance
// beside the arm's plane: that point fixes joint 1, the orientation then joints 5 and 6, and the rest lies in the
// plane.
#include "controller/kinematics/mechanisms/arm_geometry.h"

namespace tesmar {
namespace {

using enum ChainMove;

/// Rx(-pi/2): the flange's z points along axis 6.
constexpr MATH64_Rotation3 kFlangeOnLink6 = MATH64_Rotation3Init2(kUnitX, -kUnitZ, kUnitY);

Chain chain(const rob_model& model) {
  const auto [y1, y2, z1, z2, z3, z4] = first_lengths<6>(model);
  return {6,
          {{{{}, Rz, kJ1},
            {{0, 0, z1}, Ry, kJ2},
            {{0, 0, z2}, Ry, kJ3},
            {{0, 0, z3}, Ry, kJ4},
            {{0, y1, 0}, Rz, kJ5},
            {{0, 0, z4}, Ry, kJ6}}},
          {{0, y2, 0}, kFlangeOnLink6}};
}

struct WristAngles {
  double slope;  ///< Of axis 5: q2 + q3 + q4.
  double q5;
  double q6;
};

/// Splits `wrist` into Ry(slope) Rz(q5) Ry(q6). The other angles are taken from what q6 leaves over, so the three agree
/// even where q6 itself is barely determined.
WristAngles solve_wrist(const MATH64_Rotation3& wrist, bool flip, double reference_q6) {
  const MATH64_Vector3 axis4 = wrist.rows[1] * (flip ? -1 : 1);  // As link 6 sees it.
  const bool singular = square(axis4.x) + square(axis4.z) < square(kSingularWrist);
  const double q6 = singular ? reference_q6 : std::atan2(axis4.z, axis4.x);
  const MATH64_Rotation3 rest = wrist * MATH64_Rotation3RotY(-q6);
  return {std::atan2(rest(0, 2), rest(2, 2)), std::atan2(rest(1, 0), rest(1, 1)), q6};
}

IkResult inverse(const rob_model& model, const IkRequest& request) {
  const auto [y1, y2, z1, z2, z3, z4] = first_lengths<6>(model);
  const MATH64_Vector3 wrist_centre = request.tip.pos - request.tip.rot.z_axis() * y2;
  const auto turret = solve_turret(wrist_centre, y1, request.posture & kCfgBack, request.reference[kJ1]);
  if (!turret) return kNoSolution;

  const auto [slope, q5, q6] =
      solve_wrist(MATH64_Rotation3RotZ(-turret->angle) * request.tip.rot * MATH64_Rotation3Inverse(kFlangeOnLink6),
                  request.posture & kCfgFlip, request.reference[kJ6]);

  // A turn about y takes z towards x.
  const auto links =
      solve_two_links(z2, z3, wrist_centre.z - z1 - z4 * std::cos(slope), turret->reach - z4 * std::sin(slope),
                      request.posture & kCfgBelowElbow, request.reference[kJ2]);
  if (links) return solved({turret->angle, links->first, links->bend, slope - links->first - links->bend, q5, q6});

  // Near a straight wrist, axis 4 swings round axis 6. If that is what took it out of reach, the singularity is to
  // blame.
  const double span = std::hypot(wrist_centre.z - z1, turret->reach);
  const bool swung_away = nearly_straight_wrist(q5) && span <= std::abs(z2) + std::abs(z3) + std::abs(z4);
  return swung_away ? IkResult{IkStatus::Singular} : kNoSolution;
}

/// How far in front of axis 1 axes 5 and 6 meet.
double reach(const rob_model& model, const MATH64_Col& q) {
  const auto [y1, y2, z1, z2, z3, z4] = first_lengths<6>(model);
  return z2 * std::sin(q[kJ2]) + z3 * std::sin(q[kJ2] + q[kJ3]) + z4 * std::sin(q[kJ2] + q[kJ3] + q[kJ4]);
}

Posture posture(const rob_model& model, const MATH64_Col& joints) {
  return side_of_axis(reach(model, joints)) | (sine_is_negative(joints[kJ3]) ? kCfgBelowElbow : 0) |
         wrist_posture(joints[kJ5]);
}

JointSet nearly_free(const rob_model& model, const MATH64_Col& joints) {
  const double y1 = model.lengths[0];
  return free_near_axis(kJ1, std::hypot(reach(model, joints), y1)) |
         (nearly_straight_wrist(joints[kJ5]) ? joint_bit(kJ6) : 0);
}

}  // namespace

constinit const Mechanism kOffsetWrist{
    .joints = "RRRRRR",
    .forward = serial_forward<chain>,
    .torques = serial_torques<chain>,
    .inverse = inverse,
    .posture = posture,
    .cfg_bits = kCfgBack | kCfgBelowElbow | kCfgFlip,
    .nearly_free = nearly_free,
    .takes_spring = true,
};

}  // namespace tesmar
