// What the conveyor instructions need of the conveyor-tracking package, which lies above the
// interpreter and installs these hooks when it opens. Conveyors count from 0.
//
// The hooks are called with the engine lock held and may take the package's mutex inside it. The
// latches are for instruction handlers only.
#pragma once

#include <cstdint>

#include "controller/motion/conveyor/conveyor.h"

namespace tesmar {

/// Each hook is null until the package is there.
struct se_conveyor_link {
  /// The USER frame of a conveyor as a point names it: from 1, or 0 for none.
  int (*user_id)(int conveyor) = nullptr;
  /// Ends any tracking and clears the conveyor's targets, counters and trigger.
  void (*reset)(int conveyor) = nullptr;
};

/// During start-up, after se_open and before the engine thread runs.
void se_set_conveyor_link(const se_conveyor_link& link);
const se_conveyor_link& se_get_conveyor_link();

/// Latches 0 to 15 hand an encoder reading from SYTRIG to SYADDTGT, in whichever tasks they run.
/// Any other latch ignores writes and reads as zero.
void se_sytrig_set_cnv_pulse(int latch, const cnv_reading& reading);
cnv_reading se_sytrig_get_cnv_pulse(int latch);

/// Removes the hooks and clears the latches, when the engine opens.
void se_conveyor_link_init();

}  // namespace tesmar
