// Watches the input of a search or of a move with UNTIL while that move executes.
//
// The planner arms the condition and, once it has fired, cuts the move short. For a search the drives'
// touch probes catch the position to one EtherCAT cycle; otherwise the position measured in the
// motion cycle has to do. Real-time thread only.
#pragma once

#include <optional>

#include "controller/motion/mot_common.h"
#include "controller/motion/mot_motion_info.h"
#include "controller/motion/planner/planner_state.h"

namespace tesmar {

class StopConditionWatch {
 public:
  /// Fires the condition, and fills `info.search`, when the input has its value.
  void update(const mot_common& common, tp_until_state& until, mot_motion_info& info);

  /// The robot stands at the end of the path. That ends an UNTIL; a search stays open.
  void path_ended(const mot_common& common, tp_until_state& until);

  /// Stops watching. A condition that is still armed is taken up again by the next `update`.
  void release(const mot_common& common);

 private:
  void arm_touch_probes(const mot_common& common, const mot_signal& input);
  std::optional<mot_joints> read_touch_probes(const mot_common& common) const;

  bool watching_ = false;
  bool probes_armed_ = false;
  bool end_reported_ = false;
};

/// Disarms the touch probe of every axis.
void reset_servo_touch_probe_for_search(const mot_common& common);

}  // namespace tesmar
