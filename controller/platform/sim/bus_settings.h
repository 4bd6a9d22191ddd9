/// The description of the simulated bus in `local/sim.yml`; docs/devices.md has the keys.
#pragma once

#include "controller/platform/sim/bus.h"
#include "controller/platform/yaml_document.h"

namespace tesmar::platform::sim::bus {

/// Reads the section `ethercat`. Without a list of slaves the default ones are on the bus. Throws
/// std::invalid_argument, naming the key, for a value that is no number or out of range.
Description read_description(yaml::Node section);

}  // namespace tesmar::platform::sim::bus
