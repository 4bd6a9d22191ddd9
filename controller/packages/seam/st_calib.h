/// The hand-eye calibration of a seam sensor that the robot carries: the matrix that maps the sensor's points into the
/// tool's frame, from seven taught pairs, and its use. Millimetres and degrees, double precision; plain functions for
/// any thread.
#pragma once

#include "rpc/seam_tracking.h"

namespace tesmar {

struct st_calibration {
  rpc_st_matrix matrix{};
  double error = 0;  ///< The mean distance, mm, by which the six samples miss the reference point through it.
};

/// Pair 0 holds the reference point, touched with the tool tip; pairs 1 to 6 poses from which the sensor saw it, and
/// what it saw. The least-squares matrix; unknowns that the samples do not determine come out 0, so a degenerate set
/// still gives one, with its residual.
st_calibration la_calib_sensor_in_hand(const rpc_st_calib_pairs& pairs);

/// The sensor's point in the frame that `pose` (of the tool) is given in.
std::array<double, 3> la_get_target_sensor_in_hand(const rpc_st_mot_frame_t& pose, const std::array<double, 3>& point,
                                                   const rpc_st_matrix& matrix);

}  // namespace tesmar
