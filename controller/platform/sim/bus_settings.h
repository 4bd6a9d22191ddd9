/// The description of the simulated bus in `local/sim.yml`; docs/devices.md has the keys.
#pragma once

#include "controller/platform/sim/bus.h"
#include "controller/platform/yaml_document.h"

namespace tesmar::platform::sim::bus {

/// Reads the section `ethercat`. Without a list of slaves the default ones are on the bus. A value that is no number
/// or out of range is reported by the rule of the document, and its key keeps its default.
Description read_description(yaml::Node section);

}  // namespace tesmar::platform::sim::bus
