// The counter of move identifiers. The interface draws from it for the moves that it accepts and
// the planner for those that it makes up itself; any thread may call, and none waits.
#pragma once

#include "controller/motion/mot_move_cmd.h"

namespace tesmar {

/// Reserves `count` consecutive identifiers and answers the first.
mot_move_id increase_move_id(int count = 1);

/// Starts again at 1.
void reset_move_id();

}  // namespace tesmar
