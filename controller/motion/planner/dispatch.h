// The dispatcher: hands the pending move to its planner, and does what belongs to no single one of them: stop
// conditions, path events, the rest on a conveyor target, and the completion of moves that have nothing to do.
//
// Real-time thread only.
#pragma once

#include "controller/motion/mot_common.h"
#include "controller/motion/planner/planner_state.h"

namespace tesmar {

/// Plans at most one move. A failure sets `plan_error` and leaves the command pending.
void interplate_move_cmd(const mot_common& common, tp_state& state);

}  // namespace tesmar
