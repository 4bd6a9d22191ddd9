// Whether a configuration makes sense. Not for the real-time thread, nor for use outside this folder.
#pragma once

#include "controller/motion/mot_cfg.h"

namespace tesmar {

/// Logs the first field at fault. Axes that are not in use only have to be finite.
bool check_cfg(const mot_cfg& cfg);

}  // namespace tesmar
