/// Modular couplers: asks one which modules are plugged into it, and puts its PDO layout together from theirs. Runs
/// during activation and may wait up to ten seconds for the mailbox.
#pragma once

#include <vector>

#include "controller/devices/ethercat/ecat_slave.h"

namespace tesmar {

struct Coupler {
  ethercat::PdoLayout layout;
  std::vector<IoObjects> modules;  ///< In slot order. An unknown module is logged and has no channels.
};

/// The slave's row must be a coupler's. If the list cannot be read to its end, the modules before that still count.
Coupler detect_coupler(const ecat_slave_t& slave);

}  // namespace tesmar
