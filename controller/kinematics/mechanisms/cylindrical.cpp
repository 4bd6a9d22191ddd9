// A turret with a radial and a vertical slide and a turning flange: the pantograph (type 405), whose joint 2 is the
// radial one, and the column arm (408), whose joint 2 is the lift.
#include "controller/kinematics/mechanisms/arm_geometry.h"

namespace tesmar {
namespace {

using enum ChainMove;

struct Cylinder {
  MATH64_Vector3 home;  ///< The flange with the joints at 0.
  RobotJoint radial;
  RobotJoint lift;

  double reach(const MATH64_Col& joints) const { return home.x + joints[radial]; }
};

Cylinder pantograph(const rob_model& model) {
  const auto [x1, x2, x3, y1, z1, z2, z3] = first_lengths<7>(model);
  return {{x1 + x2 + x3, y1, z1 + z2 - z3}, kJ2, kJ3};
}

Cylinder column_arm(const rob_model& model) {
  const auto [x1, z1] = first_lengths<2>(model);
  return {{x1, 0, z1}, kJ3, kJ2};
}

using CylinderOf = Cylinder (*)(const rob_model&);

template <CylinderOf kCylinderOf>
Chain chain(const rob_model& model) {
  const auto [home, radial, lift] = kCylinderOf(model);
  Chain result{4, {{{{}, Rz, kJ1}, {}, {}, {{}, Rz, kJ4}}}};
  result.joints[radial] = {{home.x, home.y, 0}, Tx, radial};
  result.joints[lift] = {{0, 0, home.z}, Tz, lift};
  return result;
}

template <CylinderOf kCylinderOf>
IkResult inverse(const rob_model& model, const IkRequest& request) {
  const auto [home, radial, lift] = kCylinderOf(model);
  const auto turret = solve_turret(request.tip.pos, home.y, request.posture & kCfgBack, request.reference[kJ1]);
  if (!turret) return kNoSolution;

  IkResult result = solved({turret->angle, 0, 0, heading(request.tip.rot) - turret->angle});
  result.joints[radial] = turret->reach - home.x;
  result.joints[lift] = request.tip.pos.z - home.z;
  return result;
}

template <CylinderOf kCylinderOf>
Posture posture(const rob_model& model, const MATH64_Col& joints) {
  return side_of_axis(kCylinderOf(model).reach(joints));
}

template <CylinderOf kCylinderOf>
JointSet nearly_free(const rob_model& model, const MATH64_Col& joints) {
  const Cylinder cylinder = kCylinderOf(model);
  return free_near_axis(kJ1, std::hypot(cylinder.reach(joints), cylinder.home.y));
}

template <CylinderOf kCylinderOf>
constexpr Mechanism kCylindricalArm{
    .joints = "RPPR",
    .forward = serial_forward<chain<kCylinderOf>>,
    .torques = serial_torques<chain<kCylinderOf>>,
    .inverse = inverse<kCylinderOf>,
    .posture = posture<kCylinderOf>,
    .nearly_free = nearly_free<kCylinderOf>,
};

}  // namespace

constinit const Mechanism kPantograph = kCylindricalArm<pantograph>;
constinit const Mechanism kRppr = kCylindricalArm<column_arm>;

}  // namespace tesmar
