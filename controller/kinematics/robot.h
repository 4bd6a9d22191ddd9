// Forward and inverse kinematics of every robot type.
//
// Pure functions of the model: closed form, no state, no allocation. Any thread may call them, the real-time one too.
#pragma once

#include <cstdint>
#include <optional>

#include "controller/kinematics/robot_model.h"
#include "controller/math/column.h"
#include "controller/math/frame.h"

namespace tesmar {

// The configuration word tells apart the postures that reach one pose. Each posture has exactly one word.
inline constexpr std::int32_t kCfgNone = 0;             ///< Not given: the posture of the reference joints, if any.
inline constexpr std::int32_t kCfgValid = 1 << 0;       ///< Set in every other word.
inline constexpr std::int32_t kCfgLefty = 1 << 1;       ///< Horizontal arms: the elbow joint's sine is negative.
inline constexpr std::int32_t kCfgBack = 1 << 1;        ///< Six axes: the wrist lies behind axis 1.
inline constexpr std::int32_t kCfgBelowElbow = 1 << 2;  ///< Six axes: the elbow bends the other way than at zero.
inline constexpr std::int32_t kCfgFlip = 1 << 3;        ///< Six axes: the sine of joint 5 is negative.

enum class IkStatus : std::int32_t {
  Solved = 1,
  OutOfReach = 0,  ///< Also a target that is not finite, and a model without kinematics.
  Singular = -1,   ///< A joint would have to jump from its reference to get through a singularity.
  Tilted = -2,     ///< An arm of up to four joints only turns about z.
  InvalidCfg = -3,
  Joint1Range = -11,
  Joint2Range = -12,
  Joint3Range = -13,
  Joint4Range = -14,
  Joint5Range = -15,
  Joint6Range = -16,
  PalletiserAngleSum = -21,       ///< Type 404: joint 2 plus joint 3.
  DeltaLength = -22,              ///< Type 403: the distance of the platform.
  ParallelSixAxisElbow = -23,     ///< Type 604: the angle between the arms.
  ParallelPalletiserElbow = -24,  ///< Type 409: the angle between the arms.
};

/// The joint (from 0) that a status finds outside its soft limits, if it is such a status.
constexpr std::optional<int> joint_out_of_range(IkStatus status) {
  if (status > IkStatus::Joint1Range || status < IkStatus::Joint6Range) return std::nullopt;
  return static_cast<int>(IkStatus::Joint1Range) - static_cast<int>(status);
}

struct IkResult {
  IkStatus status = IkStatus::OutOfReach;
  MATH64_Col joints{};  ///< Always finite. The solution, also when it breaks a limit; zeros when there is none.

  explicit operator bool() const { return status == IkStatus::Solved; }
};

/// Whether inverse kinematics applies the soft limits and `rob_joint_check_value`.
enum class LimitCheck { Off, On };

/// The pose of `tool`: model base x chain x flange x tool. The identity for a model without kinematics.
MATH64_Frame3 rob_fwd_kine(const rob_model& model, const MATH64_Frame3& tool, const MATH64_Col& joints);

/// The pose of `tool` in `user`, with the robot carried to `base` by its base axes.
MATH64_Frame3 rob_get_target2(const rob_model& model, const MATH64_Col& joints, const MATH64_Frame3& base,
                              const MATH64_Frame3& tool, const MATH64_Frame3& user);

/// The inverse of `rob_fwd_kine`, in the posture `cfg`.
///
/// Each rotary joint takes the turn nearest its reference, so that the solutions along a path are continuous; without
/// a reference, the turn nearest 0 that its soft limits allow. A joint that a singularity leaves free keeps its
/// reference.
IkResult rob_get_joint_pos(const rob_model& model, const MATH64_Frame3& tool, const MATH64_Frame3& target,
                           const std::optional<MATH64_Col>& reference, std::int32_t cfg,
                           LimitCheck check = LimitCheck::On);

/// The inverse of `rob_get_target2`: the same for a `target` in the world, with the robot carried to `base`.
IkResult rob_get_joint_pos2(const rob_model& model, const MATH64_Frame3& base, const MATH64_Frame3& tool,
                            const MATH64_Frame3& target, const std::optional<MATH64_Col>& reference, std::int32_t cfg,
                            LimitCheck check = LimitCheck::On);

/// `rob_get_joint_pos2` without a reference and without limits: is there a solution in this posture at all?
IkResult rob_inverse_kine2(const rob_model& model, const MATH64_Frame3& base, const MATH64_Frame3& tool,
                           const MATH64_Frame3& target, std::int32_t cfg);

/// The configuration word of `joints`; nothing for a model without kinematics or joints that are not finite.
std::optional<std::int32_t> rob_get_joint_cfg(const rob_model& model, const MATH64_Col& joints);

/// Tests the limit that the linkage of types 403, 404, 409 and 604 sets on several joints together: `Solved` when it
/// holds (always, for the other types), else the type's own status.
IkStatus rob_linkage_status(const rob_model& model, const MATH64_Col& joints);

inline bool rob_joint_check_value(const rob_model& model, const MATH64_Col& joints) {
  return rob_linkage_status(model, joints) == IkStatus::Solved;
}

}  // namespace tesmar
