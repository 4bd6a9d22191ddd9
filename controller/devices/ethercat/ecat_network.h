/// Bringing the network up: scan the bus, build a device for everything known on it, configure and activate. Runs on
/// the starting thread, before any cycle.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "controller/devices/ethercat/ecat_slave.h"

namespace tesmar {

struct EcatNetwork {
  std::unique_ptr<ethercat::Master> master;
  std::vector<ecat_slave_t> slaves;      ///< The devices point into it.
  std::uint8_t* process_data = nullptr;  ///< Null unless the network is active.
};

/// SYNC0 fires half a cycle after the cycle's start, when the frame has surely arrived.
int ecat_dc_shift_us();

/// One attempt. With `check_slaves` it gives up on a bus whose slaves have not all identified themselves yet. A failure
/// is logged and leaves the network released.
bool net_activate(EcatNetwork& network, bool check_slaves);

/// Drops the devices and the master. What the scan found stays, for the pendant to show.
void net_release(EcatNetwork& network);

}  // namespace tesmar
