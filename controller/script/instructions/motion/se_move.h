// The motion instructions as the engine and the application packages see them. They exist only in
// the foreground task.
//
// The engine lock guards their state: unless a function says otherwise it is for instruction
// handlers and event callbacks.
#pragma once

#include "controller/motion/interface/mot_moves.h"
#include "controller/script/engine/instruction.h"

namespace tesmar {

void se_move_register();

/// Forgets shifts, overrides and settings, and ends conveyor tracking. The proxy stays.
void se_move_reset();

/// Lets a process package, such as arc welding, take moves over. Any hook may be null.
struct se_move_proxy {
  /// While this answers true, MOVL, MOVC and ABSJ go to the executors below, MOVL and MOVC ignore
  /// the speed override, and MOVJ, JUMPJ and IMOV are refused.
  bool (*is_working)() = nullptr;
  /// Asked on every pass of a MOVL, MOVC or MOVS line whose move is queued: Done lets it finish.
  InsResult (*is_ready_for_move)() = nullptr;
  decltype(&mot_move_l) movl = nullptr;
  decltype(&mot_move_c2) movc = nullptr;
  decltype(&mot_move_j) absj = nullptr;
};

/// During start-up, after se_open and before the engine thread runs.
void se_move_set_move_proxy(const se_move_proxy& proxy);

/// Records that the line has queued a move tagged `call.exec_seq`, so that the robot pointer finds it.
void se_move_push_move_id(InsCall& call);

/// The active LOAD as the payload of a move.
rob_load_data se_get_load();

/// Displaces every later Cartesian target, in the world: a search's correction. Metres and radians.
void se_set_global_frame_offset(const mot_pose& offset);
void se_reset_global_frame_offset();

/// The taught target, from one that a line's TOFFSET= and UOFFSET= have displaced. Any thread.
MATH64_Frame3 se_get_target_without_offset(const MATH64_Frame3& target, const MATH64_Frame3& tool_offset,
                                           const MATH64_Frame3& user_offset);

}  // namespace tesmar
