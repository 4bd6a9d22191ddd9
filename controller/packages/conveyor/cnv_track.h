/// Conveyor tracking: feeds the motion core's conveyor model with targets, from a trigger input or a camera, and keeps
/// the conveyors' configuration. Conveyors count from 0; one that does not exist gives false, nothing or zeros.
///
/// `cnvtrack_loop` runs on the real-time thread; any thread may call the rest. One mutex guards the package. It is
/// taken inside the interpreter's and the vision mutex, and is never held across file I/O. Nothing here takes the
/// interpreter's lock but `cnvtrack_open`.
#pragma once

#include <optional>

#include "controller/math/frame.h"
#include "controller/motion/conveyor/conveyor.h"
#include "rpc/conveyor.h"

namespace tesmar {

using cnvtrack_cfg = rpc_cnvtrack_cfg;
using cnvtrack_info = rpc_cnvtrack_info;

bool cnvtrack_init();
/// Joins the interpreter: SYTRIG, SYADDTGT and SYGETNUM, and what SYRESET and SYGETDATA need.
bool cnvtrack_open();

/// Watches the trigger inputs.
void cnvtrack_loop();

/// Applies every valid record of cnvtrack.yml. A missing file is no failure.
bool cnvtrack_load_cfg();
bool cnvtrack_save_cfg();

std::optional<cnvtrack_cfg> cnvtrack_get_cfg(int index);
/// Validates and applies, which ends any tracking and resets the conveyor. It does not save.
bool cnvtrack_set_cfg(int index, const cnvtrack_cfg& cfg);
/// Validates, saves, and only then applies (Keeping::SavedFirst): true once the record is in force and on disk.
bool cnvtrack_keep_cfg(int index, const cnvtrack_cfg& cfg);

/// Ends any tracking, forgets a tracking error, and clears the conveyor's targets and counters.
bool cnvtrack_reset(int index);

cnvtrack_info cnvtrack_get_info(int index);

/// The encoder count of this moment, and the speed: what an exposure is stamped with.
cnv_reading cnvtrack_get_cnv_rt_pos(int index);

/// Enters an object that was at `target`, in the camera's frame, when the conveyor read `latch`. `user` is the
/// conveyor's frame. False for an inactive conveyor, a full list, or an object too close to another.
bool cnvtrack_add_vis_target(int index, const MATH64_Frame3& user, const cnv_reading& latch,
                             const MATH64_Frame3& target, int tag);

/// The same with the configured USER frame. The target carries its angles along, for SYGETDATA.
bool cnvtrack_add_vis_target2(int index, const cnv_reading& latch, const mot_pose& target, int tag);

}  // namespace tesmar
