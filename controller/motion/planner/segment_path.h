// Where a segment leads: the pose and the axes at a parameter, its end joints, its duration.
//
// Pure functions of their arguments.
#pragma once

#include "controller/motion/mot_common.h"
#include "controller/motion/move_error.h"
#include "controller/motion/planner/segment.h"

namespace tesmar {

/// The axes at a place on the path, or why there are none.
struct PathJoints {
  mot_joints joints{};
  mot_move_err error = mot_move_err::None;

  explicit operator bool() const { return error == mot_move_err::None; }
};

MATH64_Frame3 pose_on_spline(const mot_pose_spline& spline, double u);

/// The tool's pose at `t` on a segment that is no joint move; for one that tracks a conveyor, on the belt.
MATH64_Frame3 GetSegDataInfoFrame(const tp_seg_data& segment, double t);

/// All axes moved evenly from start to end. That is where the external and base axes are on every kind of segment.
mot_joints interpolate_axes(const tp_seg_data& segment, double t);

/// `axes` with the robot joints that bring the tool to `pose`, in the segment's frames and posture.
PathJoints reach_pose(const mot_common& common, const tp_seg_data& segment, const mot_joints& axes,
                      const MATH64_Frame3& pose, const MATH64_Col& reference);

/// The axes at `t`, with the robot joints nearest `reference`. Only a segment that tracks reads `cnv_offset`.
PathJoints GetSegDataInfo(const mot_common& common, const tp_seg_data& segment, const MATH64_Col& reference, double t,
                          double cnv_offset);

/// Solves the end joints of a new segment by following it from its start, and works out its durations.
[[nodiscard]] mot_move_err int_seg_rob_target_joint(const mot_common& common, tp_seg_data& segment);

/// The same, with the tool turning whichever way round moves the last joint less.
[[nodiscard]] mot_move_err int_seg_rob_target_joint_with_auto_adjust(const mot_common& common, tp_seg_data& segment);

/// Solves the end joints again from where the path points have come to, so that the next move continues their branch
/// of the inverse kinematics.
[[nodiscard]] bool resolve_end_joints(const mot_common& common, tp_seg_data& segment);

/// The parameter at which the segment's path event fires.
double get_io_data_seg_pos(bool manual, const tp_seg_data& segment);

}  // namespace tesmar
