/// The description of the simulated bus in `local/sim.yml`, and the drives' counts kept in `local/encoders.yml`;
/// docs/devices.md has the keys.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "controller/platform/sim/bus.h"
#include "controller/platform/yaml_document.h"

namespace tesmar::platform::sim::bus {

/// Reads the section `ethercat`. Without a list of slaves the default ones are on the bus. A value that is no number
/// or out of range is reported by the rule of the document, and its key keeps its default.
Description read_description(yaml::Node section);

/// Makes the kept counts, one for each drive in the order of the nodes, the drives' positions at power-on. Throws
/// std::invalid_argument, saying what is wrong, and leaves the description as it was.
void read_kept_counts(yaml::Node root, Description& description);
/// The text of the file that keeps these counts.
std::string kept_counts_text(std::span<const std::int32_t> counts);

}  // namespace tesmar::platform::sim::bus
