// From joint values to the tool's pose in a move's own frame, and back, for every kind of cell: base axes that carry
// the robot, external axes that carry the work or the tool, and a tool that stands still.
//
// Pure functions, for any thread.
#pragma once

#include <optional>

#include "controller/kinematics/robot.h"
#include "controller/motion/mot_common.h"
#include "controller/motion/mot_move_cmd.h"

namespace tesmar {

/// Where the enabled base axes carry the robot.
MATH64_Frame3 get_base_frame(const mot_common& common, const MATH64_Col& base);

/// `tool` on the flange, moved by the external axis that is mounted there, if any.
MATH64_Frame3 get_tcp_wrt_tool0(const mot_common& common, const MATH64_Col& ext, const MATH64_Frame3& tool);

/// The moving frame of the external axes that the path type names; `user` when it names none that carry work.
MATH64_Frame3 get_ext_coord_frame(const mot_common& common, const MATH64_Col& ext, const MATH64_Frame3& user,
                                  mot_path_type_enum path_type);

/// The pose that a move with these frames would name for this position of the axes.
MATH64_Frame3 GetSegmentTargetFrame(const mot_common& common, const mot_joints& joints, const mot_frames& frames);

/// A target as inverse kinematics takes it.
struct ToolInWorld {
  MATH64_Frame3 tool;    ///< On the flange.
  MATH64_Frame3 target;  ///< In the world.
};

/// The inverse of `GetSegmentTargetFrame`, short of the robot's own kinematics.
ToolInWorld GetSegmentExEndFrame(const mot_common& common, const MATH64_Col& ext, const mot_frames& frames,
                                 const MATH64_Frame3& target);

/// The robot joints, within their limits, that reach `target` with the external and base axes at `axes`.
IkResult solve_target(const mot_common& common, const mot_joints& axes, const mot_frames& frames,
                      const MATH64_Frame3& target, const std::optional<MATH64_Col>& reference, int joint_cfg);

/// Whether poses in the two mean the same.
bool same_frames(const mot_frames& a, const mot_frames& b, double tolerance = MATH_Epsilon64);

}  // namespace tesmar
