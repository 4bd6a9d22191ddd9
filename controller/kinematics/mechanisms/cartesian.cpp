// The single axis (type 100) and the gantries without and with a turning flange (301, 406).
#include "controller/kinematics/mechanisms/arm_geometry.h"

namespace tesmar {
namespace {

using enum ChainMove;

bool is_unturned(const MATH64_Frame3& tip) { return std::abs(heading(tip.rot)) <= kTurnTolerance; }

Chain rotary_axis_chain(const rob_model& model) { return {1, {{{{}, Rz, kJ1}}}, {{model.lengths[0], 0, 0}}}; }

IkResult rotary_axis_inverse(const rob_model& model, const IkRequest& request) {
  const MATH64_Vector3 reached = request.tip.rot.x_axis() * model.lengths[0];
  if (distance(reached, request.tip.pos) > kConfinementTolerance) return kNoSolution;
  return solved({heading(request.tip.rot)});
}

Chain linear_axis_chain(const rob_model& model) { return {1, {{{{model.lengths[0], 0, 0}, Tx, kJ1}}}}; }

IkResult linear_axis_inverse(const rob_model& model, const IkRequest& request) {
  const auto [x, y, z] = request.tip.pos;
  if (!is_unturned(request.tip) || std::hypot(y, z) > kConfinementTolerance) return kNoSolution;
  return solved({x - model.lengths[0]});
}

/// Without its last joint this is the chain of three.
template <int kJoints>
Chain gantry_chain(const rob_model& model) {
  const auto [x, y, z] = first_lengths<3>(model);
  return {kJoints, {{{{x, 0, 0}, Tx, kJ1}, {{0, y, 0}, Ty, kJ2}, {{0, 0, z}, Tz, kJ3}, {{}, Rz, kJ4}}}};
}

IkResult xyzr_inverse(const rob_model& model, const IkRequest& request) {
  const auto [x, y, z] = first_lengths<3>(model);
  const MATH64_Vector3 travel = request.tip.pos - MATH64_Vector3{x, y, z};
  return solved({travel.x, travel.y, travel.z, heading(request.tip.rot)});
}

IkResult xyz_inverse(const rob_model& model, const IkRequest& request) {
  if (!is_unturned(request.tip)) return kNoSolution;
  const MATH64_Col q = xyzr_inverse(model, request).joints;
  return solved({q[kJ1], q[kJ2], q[kJ3]});
}

}  // namespace

constinit const Mechanism kRotaryAxis{
    .joints = "R",
    .forward = serial_forward<rotary_axis_chain>,
    .torques = serial_torques<rotary_axis_chain>,
    .inverse = rotary_axis_inverse,
};

constinit const Mechanism kLinearAxis{
    .joints = "P",
    .forward = serial_forward<linear_axis_chain>,
    .torques = serial_torques<linear_axis_chain>,
    .inverse = linear_axis_inverse,
};

constinit const Mechanism kXyz{
    .joints = "PPP",
    .forward = serial_forward<gantry_chain<3>>,
    .torques = serial_torques<gantry_chain<3>>,
    .inverse = xyz_inverse,
};

constinit const Mechanism kXyzr{
    .joints = "PPPR",
    .forward = serial_forward<gantry_chain<4>>,
    .torques = serial_torques<gantry_chain<4>>,
    .inverse = xyzr_inverse,
};

}  // namespace tesmar
