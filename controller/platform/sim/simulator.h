/// The far side of the simulated host: its settings, and the wires that a test or a peer holds.
/// Only `platform/sim` and the tests include this. Any thread may call.
#pragma once

#include <string>

#include "controller/platform/file_descriptor.h"
#include "controller/platform/yaml_document.h"

namespace tesmar::platform::sim {

/// The root of `local/sim.yml` as `platform::open` read it; empty when the cell has none.
yaml::Node settings();

void set_gpio_input(int input, bool on);
bool gpio_output(int output);
bool run_led();
void set_power_lost(bool lost);

/// The other end of the CAN bus that the controller opened last on this interface; invalid until it has opened one, and
/// when it was taken already. Each datagram is one `can_frame`.
FileDescriptor take_can_peer(const std::string& interface);

}  // namespace tesmar::platform::sim
