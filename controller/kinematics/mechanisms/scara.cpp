// Horizontal arms of two links and a turning flange. They differ in where the lift is: nowhere (type 302), after the
// links (401), before them (402) or between them (407).
#include "controller/kinematics/mechanisms/arm_geometry.h"

namespace tesmar {
namespace {

using enum ChainMove;

Chain rrr_chain(const rob_model& model) {
  const auto [x1, x2] = first_lengths<2>(model);
  return {3, {{{{}, Rz, kJ1}, {{x1, 0, 0}, Rz, kJ2}, {{x2, 0, 0}, Rz, kJ3}}}};
}

Chain scara_chain(const rob_model& model) {
  const auto [x1, x2, z1] = first_lengths<3>(model);
  return {4, {{{{}, Rz, kJ1}, {{x1, 0, 0}, Rz, kJ2}, {{x2, 0, z1}, Tz, kJ3}, {{}, Rz, kJ4}}}};
}

Chain lift_first_chain(const rob_model& model) {
  const auto [x1, x2, z1] = first_lengths<3>(model);
  return {4, {{{{0, 0, z1}, Tz, kJ1}, {{}, Rz, kJ2}, {{x1, 0, 0}, Rz, kJ3}, {{x2, 0, 0}, Rz, kJ4}}}};
}

Chain rprr_chain(const rob_model& model) {
  const auto [x1, x2, z1] = first_lengths<3>(model);
  return {4, {{{{}, Rz, kJ1}, {{x1, 0, z1}, Tz, kJ2}, {{}, Rz, kJ3}, {{x2, 0, 0}, Rz, kJ4}}}};
}

/// Which joint does what. The last one turns the flange.
struct Layout {
  RobotJoint shoulder;
  RobotJoint elbow;
  RobotJoint lift;  ///< `kPassive` for none.
};

template <Layout kLayout>
IkResult inverse(const rob_model& model, const IkRequest& request) {
  const auto [x1, x2, z1] = first_lengths<3>(model);
  const auto [x, y, z] = request.tip.pos;
  const auto links = solve_two_links(x1, x2, x, y, request.posture & kCfgLefty, request.reference[kLayout.shoulder]);
  if (!links) return kNoSolution;

  MATH64_Col q = MATH64_ColInit1(model.dof);
  q[kLayout.shoulder] = links->first;
  q[kLayout.elbow] = links->bend;
  q[model.dof - 1] = heading(request.tip.rot) - links->first - links->bend;
  if constexpr (kLayout.lift != kPassive) {
    q[kLayout.lift] = z - z1;
  } else if (std::abs(z) > kConfinementTolerance) {
    return kNoSolution;
  }
  return {IkStatus::Solved, q};
}

template <Layout kLayout>
Posture posture(const rob_model&, const MATH64_Col& joints) {
  return sine_is_negative(joints[kLayout.elbow]) ? kCfgLefty : 0;
}

template <Layout kLayout>
JointSet nearly_free(const rob_model& model, const MATH64_Col& joints) {
  const auto [x1, x2] = first_lengths<2>(model);
  const double elbow = joints[kLayout.elbow];
  return free_near_axis(kLayout.shoulder, std::hypot(x1 + x2 * std::cos(elbow), x2 * std::sin(elbow)));
}

template <Chain (*kChainOf)(const rob_model&), Layout kLayout>
constexpr Mechanism horizontal_arm(std::string_view joints) {
  return {
      .joints = joints,
      .forward = serial_forward<kChainOf>,
      .torques = serial_torques<kChainOf>,
      .inverse = inverse<kLayout>,
      .posture = posture<kLayout>,
      .cfg_bits = kCfgLefty,
      .nearly_free = nearly_free<kLayout>,
  };
}

}  // namespace

constinit const Mechanism kRrr = horizontal_arm<rrr_chain, Layout{kJ1, kJ2, kPassive}>("RRR");
constinit const Mechanism kScara = horizontal_arm<scara_chain, Layout{kJ1, kJ2, kJ3}>("RRPR");
constinit const Mechanism kScaraLiftFirst = horizontal_arm<lift_first_chain, Layout{kJ2, kJ3, kJ1}>("PRRR");
constinit const Mechanism kRprr = horizontal_arm<rprr_chain, Layout{kJ1, kJ3, kJ2}>("RPRR");

}  // namespace tesmar
