#include "controller/kinematics/robot.h"

#include "controller/kinematics/mechanism.h"
#include "controller/kinematics/mechanisms/arm_geometry.h"

namespace tesmar {
namespace {

/// The pose of the chain's tip that puts `tool` on `target`; nothing if that would tilt an arm that stays level.
std::optional<MATH64_Frame3> tip_for(const rob_model& model, const MATH64_Frame3& tool, const MATH64_Frame3& target) {
  const MATH64_Frame3 tool_on_tip = model.flange * tool;
  const MATH64_Frame3 from_base = MATH64_Frame3Inverse(model.base) * target;
  MATH64_Rotation3 rot = from_base.rot * MATH64_Rotation3Inverse(tool_on_tip.rot);
  if (model.dof < kMaxRobotJoints) {
    if (distance(rot.z_axis(), kUnitZ) > kTurnTolerance) return std::nullopt;
    // Levelled before the tool is taken off, so that what is left of the tilt does not move the tool's tip.
    rot = MATH64_Rotation3RotZ(heading(rot));
  }
  return MATH64_Frame3{from_base.pos - rot * tool_on_tip.pos, rot};
}

bool is_valid_cfg(const Mechanism& mechanism, std::int32_t cfg) {
  return cfg == kCfgNone || (cfg & ~mechanism.cfg_bits) == kCfgValid;
}

Posture wanted_posture(const Mechanism& mechanism, const rob_model& model, const std::optional<MATH64_Col>& reference,
                       std::int32_t cfg) {
  const bool word_decides = cfg != kCfgNone && mechanism.cfg_bits != 0;
  if (word_decides) return cfg & mechanism.cfg_bits;
  return reference ? mechanism.posture(model, *reference) : 0;
}

bool within_limits(const rob_joint& joint, double value) {
  return value >= joint.pos_min - MATH_Epsilon64 && value <= joint.pos_max + MATH_Epsilon64;
}

/// The turn of `angle` nearest 0 among those within the joint's limits, or of all if none is.
double turn_within_limits(const rob_joint& joint, double angle) {
  const double nearest_zero = nearest_turn(angle, 0);
  if (within_limits(joint, nearest_zero)) return nearest_zero;
  const double first_inside =
      nearest_turn(angle, nearest_zero < joint.pos_min ? joint.pos_min + MATH_Pi : joint.pos_max - MATH_Pi);
  return within_limits(joint, first_inside) ? first_inside : nearest_zero;
}

void choose_turns(const Mechanism& mechanism, const rob_model& model, const std::optional<MATH64_Col>& reference,
                  MATH64_Col& joints) {
  for (int i = 0; i < model.dof; ++i) {
    if (!mechanism.is_rotary(i)) continue;
    joints[i] = reference ? nearest_turn(joints[i], (*reference)[i]) : turn_within_limits(model.joints[i], joints[i]);
  }
}

/// Whether a joint has to swing round although both ends lie at the same singularity. On a path that crosses one in a
/// fixed posture, it would have to make half a turn in no time.
bool jumps_at_singularity(const Mechanism& mechanism, const rob_model& model, const MATH64_Col& from,
                          const MATH64_Col& to) {
  constexpr double kJump = MATH_Pi / 4;
  JointSet jumping = 0;
  for (int i = 0; i < model.dof; ++i) {
    if (std::abs(to[i] - from[i]) > kJump) jumping |= joint_bit(i);
  }
  return jumping != 0 && (jumping & mechanism.nearly_free(model, from) & mechanism.nearly_free(model, to)) != 0;
}

IkStatus limit_status(const Mechanism& mechanism, const rob_model& model, const MATH64_Col& joints) {
  for (int i = 0; i < model.dof; ++i) {
    if (!within_limits(model.joints[i], joints[i])) return IkStatus{static_cast<int>(IkStatus::Joint1Range) - i};
  }
  return mechanism.linkage_status(model, joints);
}

}  // namespace

MATH64_Frame3 rob_fwd_kine(const rob_model& model, const MATH64_Frame3& tool, const MATH64_Col& joints) {
  const Mechanism* mechanism = mechanism_of(model);
  if (!mechanism) return MATH64_Frame3Identity();
  return model.base * mechanism->forward(model, joints) * (model.flange * tool);
}

MATH64_Frame3 rob_get_target2(const rob_model& model, const MATH64_Col& joints, const MATH64_Frame3& base,
                              const MATH64_Frame3& tool, const MATH64_Frame3& user) {
  return MATH64_Frame3Inverse(user) * base * rob_fwd_kine(model, tool, joints);
}

IkResult rob_get_joint_pos(const rob_model& model, const MATH64_Frame3& tool, const MATH64_Frame3& target,
                           const std::optional<MATH64_Col>& reference, std::int32_t cfg, LimitCheck check) {
  const MATH64_Col zeros = MATH64_ColInit1(model.dof);
  const Mechanism* mechanism = mechanism_of(model);
  if (!mechanism || !is_finite(target) || !is_finite(tool)) return {IkStatus::OutOfReach, zeros};
  if (!is_valid_cfg(*mechanism, cfg)) return {IkStatus::InvalidCfg, zeros};
  const auto tip = tip_for(model, tool, target);
  if (!tip) return {IkStatus::Tilted, zeros};

  auto [status, joints] =
      mechanism->inverse(model, {*tip, wanted_posture(*mechanism, model, reference, cfg), reference.value_or(zeros)});
  if (status != IkStatus::Solved) return {status, zeros};
  choose_turns(*mechanism, model, reference, joints);
  if (!is_finite(joints)) return {IkStatus::OutOfReach, zeros};

  if (reference && jumps_at_singularity(*mechanism, model, *reference, joints)) return {IkStatus::Singular, zeros};
  return {check == LimitCheck::On ? limit_status(*mechanism, model, joints) : IkStatus::Solved, joints};
}

IkResult rob_get_joint_pos2(const rob_model& model, const MATH64_Frame3& base, const MATH64_Frame3& tool,
                            const MATH64_Frame3& target, const std::optional<MATH64_Col>& reference, std::int32_t cfg,
                            LimitCheck check) {
  return rob_get_joint_pos(model, tool, MATH64_Frame3Inverse(base) * target, reference, cfg, check);
}

IkResult rob_inverse_kine2(const rob_model& model, const MATH64_Frame3& base, const MATH64_Frame3& tool,
                           const MATH64_Frame3& target, std::int32_t cfg) {
  return rob_get_joint_pos2(model, base, tool, target, std::nullopt, cfg, LimitCheck::Off);
}

std::optional<std::int32_t> rob_get_joint_cfg(const rob_model& model, const MATH64_Col& joints) {
  const Mechanism* mechanism = mechanism_of(model);
  if (!mechanism || !is_finite(joints)) return std::nullopt;
  return kCfgValid | (mechanism->posture(model, joints) & mechanism->cfg_bits);
}

IkStatus rob_linkage_status(const rob_model& model, const MATH64_Col& joints) {
  const Mechanism* mechanism = mechanism_of(model);
  return mechanism ? mechanism->linkage_status(model, joints) : IkStatus::Solved;
}

}  // namespace tesmar
