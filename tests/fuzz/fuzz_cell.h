/// The one cell that the targets which need a running controller share, input after input.
#pragma once

#include "tests/support/rpc_cell.h"

namespace tesmar::test {

RpcCell& any_cell();
/// Automatic mode, drives on, ready for moves at full override, within the time that a sound cell takes.
[[nodiscard]] bool get_ready(RpcCell& cell);
/// In a new cell if an earlier input has left the robot unable to move.
RpcCell& ready_cell();
/// Runs the cell for a moment, or for longer while the robot moves.
void watch_motion(SimCell& cell, double longest_seconds = 0.05);

}  // namespace tesmar::test
