// Moving averages between the velocity profile and the drives, and the delay from a set-point to the motion.
//
// There is one position filter and one torque filter. Real-time thread only; they are not locked. A span of more than
// `kMaxAxes` values is left alone.
#pragma once

#include <span>

#include "controller/motion/mot_common.h"

namespace tesmar {

/// The position filter averages each sample with the `level` (kept within 0 to 100) before it.
void mot_filter_set_param(int level);

/// Fills the history, as if the axes had stood at `positions` for long.
void mot_filter_reset(std::span<const double> positions);
void mot_filter_exe(std::span<double> positions);

/// The torque filter of hand guiding averages 17 samples.
void mot_trq_filter_reset(std::span<const double> torques);
void mot_trq_filter_exe(std::span<double> torques);

/// How far the position filter's output lags while moving, s.
double mot_filter_get_move_delay();

/// How long its output takes to settle after the input has, s.
double mot_filter_get_stop_delay();

/// The time over which it spreads a sudden change of speed, s.
double mot_filter_get_window();

/// From the making of a set-point until the motors are there: filter, set-point queues and servo lag, s.
double vp_get_move_delay(const mot_common& common);
double vp_get_move_delay_when_stop(const mot_common& common);

}  // namespace tesmar
