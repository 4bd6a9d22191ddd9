// From a point of a program to a target of the motion core: units, tool and user frame, the line's
// offsets, the global offset and the shift. For instruction handlers.
#pragma once

#include "controller/motion/mot_move_cmd.h"
#include "controller/script/engine/instruction.h"

namespace tesmar {

/// TOFFSET= and UOFFSET= of a line.
struct LineOffsets {
  MATH64_Frame3 tool;
  MATH64_Frame3 user;
};

struct Target {
  mot_frames frames;
  mot_joints joints;    ///< `robot` is empty for a Cartesian point.
  MATH64_Frame3 frame;  ///< The tool in the user frame.
};

/// The place that a point names. A stationary tool overrides `path_type`. Fails the line for a
/// point of no known kind, or with a tool or user frame that does not exist.
Target se_move_calc_point(const rpc_se_point& point, mot_path_type_enum path_type);

/// `target.frame` after the line's offsets, the global offset and the active shift.
MATH64_Frame3 displaced_frame(const Target& target, const LineOffsets& offsets);

}  // namespace tesmar
