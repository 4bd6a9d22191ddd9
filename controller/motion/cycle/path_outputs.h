// Outputs that are tied to a place on the path. The profile passes the place some 50 ms before the
// robot does, so each output waits out that delay. Real-time thread only.
#pragma once

#include <array>
#include <cstddef>

#include "controller/motion/mot_motion_info.h"
#include "controller/motion/planner/planner_state.h"

namespace tesmar {

class PathOutputs {
 public:
  /// Takes from the planner's table the events that `progress` has passed, and those of the conveyor
  /// hold `hold_id` (0 for none). The robot is there `delay` seconds from now.
  void take_passed(tp_state& tp, const mot_move_progress& progress, mot_move_id hold_id, double delay);

  /// Sets the outputs whose time has come. Once in every motion cycle, whatever the state.
  void update();

 private:
  struct Waiting {
    mot_signal output{};
    double time_left = 0;
    mot_move_id move = 0;
  };

  std::array<Waiting, std::tuple_size_v<decltype(tp_state::dout_events)>> waiting_{};
  std::size_t count_ = 0;
};

}  // namespace tesmar
