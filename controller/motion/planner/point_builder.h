// Makes one path point, with its raw limits, that begins where the queued ones end.
//
// Nothing is queued here and the planner's state stays as it is. Real-time thread only.
#pragma once

#include "controller/motion/mot_common.h"
#include "controller/motion/planner/conveyor_offset.h"
#include "controller/motion/planner/planner_state.h"

namespace tesmar {

/// A stretch of the current segment.
struct PointRange {
  double t0 = 0, t1 = 0;
  double duration = 0;  ///< What it should take. Only a conveyor hold and a point without travel go by this.
  ConveyorSpan conveyor{};
};

/// Fills a fresh `point` for a stretch of the current segment, blend and weave included. `previous` is the point from
/// which the motion runs into it, or null.
[[nodiscard]] mot_move_err PushSegmentToList_int(const mot_common& common, const tp_state& state,
                                                 const PointRange& range, const vp_point* previous, vp_point& point);

/// Fills a fresh `point` that leads straight, in joint space, to the next externally guided target.
[[nodiscard]] mot_move_err build_guided_point(const mot_common& common, const tp_state& state, const vp_point* previous,
                                              vp_point& point);

}  // namespace tesmar
