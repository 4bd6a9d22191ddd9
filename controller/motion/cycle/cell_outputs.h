// What the motion cycle tells the cell: the system outputs and the PLC's special relays SM0 to
// SM292, which docs/motion.md lists. Real-time thread only.
#pragma once

#include "controller/devices/io/io.h"
#include "controller/motion/mot_common.h"
#include "controller/motion/mot_motion_info.h"

namespace tesmar {

void write_system_outputs(const mot_motion_info& info);
void write_special_relays(const mot_common& common, const SystemIo& system, const mot_motion_info& info);

}  // namespace tesmar
