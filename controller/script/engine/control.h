// Run control from within the engine: the forms that expect the engine lock to be held.
#pragma once

#include "controller/motion/mot_motion_info.h"

namespace tesmar {

// control.cpp

/// Stops the robot, keeps what is left of its motion and enters the stopped state.
void go_to_pause();
void int_se_pause();
bool int_se_resume();
void close_program();

/// Enters the step that `step_bwd` names.
void begin_step();

/// Whether the input that allows programs to run is on, or none is configured.
bool check_enable_prog_di();

/// Moves the top frame's robot pointer to the line whose move the robot executes, as `move` reports it.
void update_rob_pp(const mot_move_progress& move);
void update_rob_pp();

// backup.cpp

/// Keeps the rest of the motion that a pause has just interrupted.
void take_motion_backup();
/// Discards it, and forgets where the robot was paused.
void clear_motion_backup();
/// After an edit that may have changed a target: discards the rest of the motion and restarts the
/// current line. A start still takes the robot back to where it was paused.
void invalidate_interrupted_motion();
/// Queues a move to where the robot was paused, unless it is there. False when that is refused.
bool move_back();
/// Queues the rest of the interrupted motion again. False when it is kept but cannot go on.
bool restore_motion_backup();

// foreground.cpp

/// One pass of the foreground in its current state.
void foreground_pass();

// background.cpp

bool int_se_back_task_run(int back_task_id);
void int_se_back_task_pause(int back_task_id);

}  // namespace tesmar
