// The measured part of the motion status, and the tuning probe. Real-time thread only.
#pragma once

#include "controller/motion/cycle/drives.h"
#include "controller/motion/mot_motion_info.h"

namespace tesmar {

/// Brings the axis records, the joint vectors and the flange pose up to date with the feedback.
/// Following errors are 0 unless the drives are `following` their position set-points.
void update_axis_status(const mot_common& common, const Drives& drives, bool following, mot_motion_info& info);

/// Raises the running maxima of every axis to its present values.
void update_joint_pvt_max(const mot_common& common, bool following, mot_motion_info& info);
void clear_joint_pvt_max(mot_motion_info& info);

/// Adds the present feedback of each moving robot joint to the group that its set-point belongs to.
void sample_probe(const mot_common& common, const Drives& drives, mot_probe_info& probe);

}  // namespace tesmar
