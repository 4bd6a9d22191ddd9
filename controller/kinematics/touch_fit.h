// The least-squares fit behind the calibrations that touch one fixed point in several postures. Internal to the
// kinematics; it keeps no state and allocates nothing.
#pragma once

#include <optional>
#include <span>

#include "controller/kinematics/calibration.h"
#include "controller/kinematics/chain.h"

namespace tesmar {

inline constexpr int kMaxTouches = 12;

struct TouchUnknowns {
  int tool_coordinates;  ///< 2 for x and y, 3 with z.
  JointSet zeros = 0;    ///< The joints whose zeros are fitted.
};

/// The largest distance between two of the touches, with the tool and the compensation of `fit`.
double touch_error(const rob_model& model, std::span<const MATH64_Col> touches, const TouchFit& fit);

/// The unknowns that bring 2 to `kMaxTouches` touches together, or nothing if the touches do not determine them.
std::optional<TouchFit> fit_touches(const rob_model& model, std::span<const MATH64_Col> touches,
                                    const TouchUnknowns& unknowns);

}  // namespace tesmar
