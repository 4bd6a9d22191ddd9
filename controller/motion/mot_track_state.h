// What the planner knows of the conveyor target that is being tracked. The cycle keeps it current.
#pragma once

#include <cstdint>

namespace tesmar {

inline constexpr int kConveyors = 4;

struct mot_track_state {
  bool error = false;  ///< The robot stopped while it followed the conveyor.
  bool active = false;
  int conveyor = 0;
  int target = 0;    ///< Tells one target from the next; counts from 1.
  double pos = 0;    ///< The target's position along the conveyor in this cycle, m.
  double speed = 0;  ///< m/s.

  /// Where the target lies on the belt: `offset` when the encoder read `latch`.
  std::int64_t latch = 0;
  double offset = 0;
};

}  // namespace tesmar
