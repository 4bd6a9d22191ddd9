#include "controller/kinematics/mechanism.h"

namespace tesmar {
namespace {

const Mechanism* mechanism_of_type(rob_mech_type type) {
  using Type = rob_mech_type;
  switch (type) {
    case Type::None: break;
    case Type::SingleAxis: return &kRotaryAxis;
    case Type::Xyz: return &kXyz;
    case Type::Rrr: return &kRrr;
    case Type::Scara: return &kScara;
    case Type::ScaraLiftFirst: return &kScaraLiftFirst;
    case Type::Delta: return &kDelta;
    case Type::Palletiser: return &kPalletiser;
    case Type::Pantograph: return &kPantograph;
    case Type::Xyzr: return &kXyzr;
    case Type::Rprr: return &kRprr;
    case Type::Rppr: return &kRppr;
    case Type::ParallelPalletiser: return &kParallelPalletiser;
    case Type::SixAxis:
    case Type::SixAxisWelding: return &kSixAxis;
    case Type::OffsetWrist: return &kOffsetWrist;
    case Type::ParallelSixAxis: return &kParallelSixAxis;
  }
  return nullptr;
}

}  // namespace

int rob_joint_count(rob_mech_type type) {
  const Mechanism* mechanism = mechanism_of_type(type);
  return mechanism ? mechanism->dof() : 0;
}

const Mechanism* mechanism_of(const rob_model& model) {
  const Mechanism* mechanism = mechanism_of_type(model.type);
  if (!mechanism || mechanism->dof() != model.dof) return nullptr;
  return mechanism == &kRotaryAxis && model.joints[kJ1].is_linear() ? &kLinearAxis : mechanism;
}

bool within_linkage_limits(const rob_model& model, double value) {
  const double max = model.lengths[8];
  const double min = model.lengths[9];
  return (max == 0 && min == 0) || (value >= min - MATH_Epsilon64 && value <= max + MATH_Epsilon64);
}

}  // namespace tesmar
