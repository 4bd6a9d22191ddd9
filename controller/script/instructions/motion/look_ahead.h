// The look-ahead of motion lines. The language has no syntax for arcs or curves: consecutive MOVC
// lines describe arcs and consecutive MOVS lines a spline. So before a motion line starts, the
// targets of its neighbours in the text are read, whatever jumps and loops lie between them.
//
// Only the foreground moves and it is on one line at a time, so one result is kept. Guarded by the
// engine lock.
#pragma once

#include <optional>

#include "controller/math/circle.h"
#include "controller/script/instructions/motion/move_line.h"

namespace tesmar {

/// Where a motion line leads, in terms that a line with another tool or user frame can use.
struct se_move_target {
  move_kind kind = move_kind::Linear;
  rpc_se_point point;
  mot_frames frames;
  mot_joints joints;
  MATH64_Frame3 tool0;  ///< The pose of the flange.
  bool fpt = false;
  int cnv_id = 0;      ///< The conveyor that a tracked move follows, from 1; else 0.
  double cnv_pos = 0;  ///< Its position when the point was taught, m.

  /// The target as a move with these frames has to give it.
  MATH64_Frame3 in_frames(const mot_frames& other) const;
};

/// A circle or spline covers the way from the previous line's target to this line's. Without one,
/// MOVC and MOVS move in a straight line.
struct LookAhead {
  std::optional<se_move_target> previous;
  std::optional<Circle> circle;
  std::optional<mot_spline_data> spline;
};

/// Of the line that the foreground is on; update_pre_cent_point renews it.
const LookAhead& look_ahead();

}  // namespace tesmar
