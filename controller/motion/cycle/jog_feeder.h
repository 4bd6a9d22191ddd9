// Turns a continuous jog into a stream of increments that the planner joins at speed, and notices
// when the repeats that keep it alive have ceased. Real-time thread only.
#pragma once

#include "controller/motion/mot_move_cmd.h"

namespace tesmar {

/// A pendant that has gone silent for this long may be dead, or its key let go: the jog begins to stop, s.
inline constexpr double kJogLapse = 0.3;

class JogFeeder {
 public:
  /// `rates` is an increment move whose increments are those of one second at full override.
  JogFeeder(const mot_move_cmd& rates, int repeats) : rates_(rates), repeats_(repeats) {}

  mot_move_id id() const { return rates_.id; }

  /// Once in every motion cycle, with the count of repeats. False when they have ceased.
  bool is_kept_alive(int repeats);

  mot_move_cmd next_increment(double vel_scale) const;

 private:
  mot_move_cmd rates_;
  int repeats_;
  double silence_ = 0;  ///< s
};

}  // namespace tesmar
