#include "controller/kinematics/mechanism.h"

namespace tesmar {
namespace {

const Mechanism* mechanism_of_type(rob_mech_type type) {
  using Type = rob_mech_type;
  switch (type) {
    case Type::kNone: break;
    case Type::kSingleAxis: return &kRotaryAxis;
    case Type::kXyz: return &kXyz;
    case Type::kRrr: return &kRrr;
    case Type::kScara: return &kScara;
    case Type::kScaraLiftFirst: return &kScaraLiftFirst;
    case Type::kDelta: return &kDelta;
    case Type::kPalletiser: return &kPalletiser;
    case Type::kPantograph: return &kPantograph;
    case Type::kXyzr: return &kXyzr;
    case Type::kRprr: return &kRprr;
    case Type::kRppr: return &kRppr;
    case Type::kParallelPalletiser: return &kParallelPalletiser;
    case Type::kSixAxis:
    case Type::kSixAxisWelding: return &kSixAxis;
    case Type::kOffsetWrist: return &kOffsetWrist;
    case Type::kParallelSixAxis: return &kParallelSixAxis;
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
