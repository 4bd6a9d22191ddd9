/// Press tending: PICKSTART, PICK, PICKEND take a blank, PLACESTART, PLACE, PLACEEND lay it into the press, STAMP
/// strokes press 1 or 2. The instructions move the cycle on and switch the valve and the stroke outputs; the loop
/// watches the press's inputs every cycle, times each phase and raises the alarms. An alarm stops every stamping
/// instruction until a program is opened again or the pointer goes to main.
///
/// These instructions do not wait for the robot: a move line ends before the robot arrives, so a program that must
/// have the robot out of the press says MOVDONE before STAMP.
///
/// `stamp_loop` is for the real-time thread, the instructions for the interpreter's; any thread may call the rest.
/// One mutex guards the cycle and the configuration in force; it is held for copies only.
#pragma once

#include "rpc/stamping.h"

namespace tesmar {

enum class stamp_phase : std::int32_t {
  Error = -1,
  Idle = 0,
  PickWindow = 1,  ///< Waits for the permission to pick.
  PickPermitted = 2,
  Picked = 3,
  PickFinished = 4,
  PlaceWindow = 5,
  Placed = 6,
  PlaceFinished = 7,
  StrokeRequested = 8,  ///< Waits for the press to leave top dead centre.
  Stroking = 9,         ///< Waits for it to come back.
  SecondStrokeCheck = 10,
};

bool stamp_init();
/// Adds the instructions to the interpreter and loads stamp.yml; a missing file leaves the defaults.
bool stamp_open();
void stamp_close();

/// One pass, after the motion and PLC work of the cycle.
void stamp_loop();

rpc_stamp_cfg_t stamp_get_config();
/// Saves the configuration, and puts it in force only when that worked.
bool stamp_set_config(const rpc_stamp_cfg_t& cfg);

rpc_stamp_info_t stamp_get_info();
stamp_phase stamp_get_phase();

}  // namespace tesmar
