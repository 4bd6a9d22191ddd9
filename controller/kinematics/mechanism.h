// What a robot type has to say about itself. Internal to the kinematics.
//
// A mechanism knows its bare geometry, from the robot's own base to the tip of its chain. Frames, configuration words,
// turns, limits and gears are the same for all types and are dealt with once, around it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "controller/kinematics/chain.h"
#include "controller/kinematics/robot.h"

namespace tesmar {

/// The choices among the solutions for a pose, as the bits of the configuration word without `kCfgValid`.
using Posture = std::int32_t;

struct IkRequest {
  MATH64_Frame3 tip;  ///< Exactly level for an arm of up to four joints.
  Posture posture;
  MATH64_Col reference;  ///< For the joints that a singularity leaves free.
};

inline Posture one_posture(const rob_model&, const MATH64_Col&) { return 0; }
inline JointSet no_singularity(const rob_model&, const MATH64_Col&) { return 0; }
inline IkStatus no_linkage(const rob_model&, const MATH64_Col&) { return IkStatus::Solved; }

struct Mechanism {
  template <typename Result>
  using JointQuery = Result (*)(const rob_model& model, const MATH64_Col& joints);

  std::string_view joints;  ///< A letter for each: R is rotary, P prismatic.
  JointQuery<MATH64_Frame3> forward;
  MATH64_Col (*torques)(const rob_model& model, const JointMotion& motion, const Loading& loading);
  /// Rotary joints may come out in any turn.
  IkResult (*inverse)(const rob_model& model, const IkRequest& request);

  JointQuery<Posture> posture = one_posture;
  /// The posture's bits if the configuration word carries them; 0 if the arm keeps the posture of its reference.
  Posture cfg_bits = 0;
  /// The joints that a singularity close by would leave free.
  JointQuery<JointSet> nearly_free = no_singularity;
  JointQuery<IkStatus> linkage_status = no_linkage;
  bool takes_spring = false;  ///< Joint 2 turns about y.

  constexpr int dof() const { return static_cast<int>(joints.size()); }
  constexpr bool is_rotary(int joint) const { return joints[static_cast<std::size_t>(joint)] == 'R'; }
};

/// Null for a type without kinematics, and for a joint count that is not the type's.
const Mechanism* mechanism_of(const rob_model& model);

extern const Mechanism kRotaryAxis, kLinearAxis, kXyz, kXyzr;  // mechanisms/cartesian.cpp
extern const Mechanism kRrr, kScara, kScaraLiftFirst, kRprr;   // mechanisms/scara.cpp
extern const Mechanism kPantograph, kRppr;                     // mechanisms/cylindrical.cpp
extern const Mechanism kDelta;                                 // mechanisms/delta.cpp
extern const Mechanism kPalletiser, kParallelPalletiser;       // mechanisms/palletiser.cpp
extern const Mechanism kSixAxis, kParallelSixAxis;             // mechanisms/six_axis.cpp
extern const Mechanism kOffsetWrist;                           // mechanisms/offset_wrist.cpp

// `forward` and `torques` of a mechanism that is one chain.

template <Chain (*kChainOf)(const rob_model&)>
MATH64_Frame3 serial_forward(const rob_model& model, const MATH64_Col& joints) {
  return chain_pose(kChainOf(model), joints);
}

template <Chain (*kChainOf)(const rob_model&)>
MATH64_Col serial_torques(const rob_model& model, const JointMotion& motion, const Loading& loading) {
  return chain_torques(kChainOf(model), motion, loading);
}

/// The model's first N lengths, to be given the names that the type has for them.
template <std::size_t N>
std::array<double, N> first_lengths(const rob_model& model) {
  std::array<double, N> lengths;
  std::copy_n(model.lengths.begin(), N, lengths.begin());
  return lengths;
}

/// Whether `value` lies between L10 and L9, the limits of a linkage. Both at 0 mean no limit.
bool within_linkage_limits(const rob_model& model, double value);

inline IkResult solved(std::initializer_list<double> joints) { return {IkStatus::Solved, make_col(joints)}; }
inline constexpr IkResult kNoSolution{IkStatus::OutOfReach};

}  // namespace tesmar
