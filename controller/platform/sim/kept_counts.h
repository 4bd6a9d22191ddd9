/// The simulated drives' encoder counts in `local/encoders.yml`, which give them their place back after a restart of
/// the controller, as absolute multi-turn encoders have it. `open` restores them; housekeeping saves them when the
/// drives have come to rest and at the end (host.h). Any thread may call; one mutex guards what was seen and offered.
#pragma once

#include "controller/platform/sim/bus.h"

namespace tesmar::platform::sim {

/// Gives the drives the kept counts as their positions at power-on. Where the file is missing or damaged they keep
/// those of `sim.yml`, and `kept_counts` says why.
void restore_kept_counts(bus::Description& description);
/// Neither restores nor saves any until the next `restore_kept_counts`: the bus was not powered on.
void forget_kept_counts();

}  // namespace tesmar::platform::sim
