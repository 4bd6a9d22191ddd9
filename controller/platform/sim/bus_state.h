/// The simulated bus itself, shared by its two faces: the field (bus.cpp) and the master (bus_master.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "controller/platform/sim/bus.h"
#include "controller/platform/sim/bus_drive.h"
#include "controller/platform/sim/bus_image.h"

namespace tesmar::platform::sim::bus {

/// An input that counts by itself.
struct Counter {
  ProcessImage::Field field;
  double counts_per_second = 0;
  double fraction = 0;  ///< Of a count, carried into the next cycle.
};

struct Slave {
  std::uint32_t& parameter(ethercat::Object object) { return parameters[{object.index, object.subindex}]; }

  SlaveDescription description;
  ProcessImage image;
  std::vector<Drive> drives;
  std::vector<Counter> counters;
  std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint32_t> parameters;
  std::array<std::uint8_t, 20> error_counters{};
  bool operational = true;  ///< While the master is active.
};

struct Bus {
  std::vector<Slave> slaves;
  double clock_drift_ppm = 0;
  std::function<void(const SetPoint&)> observer;
  bool link_up = true;
  int short_frames = 0;
  int failing_activations = 0;
  bool master_taken = false;
};

/// Holds the bus's mutex for as long as it lives. The mutex is recursive, so that an observer may reach into the bus.
class LockedBus {
 public:
  LockedBus();

  Bus& operator*() const { return bus_; }
  Bus* operator->() const { return &bus_; }

 private:
  std::lock_guard<std::recursive_mutex> lock_;
  Bus& bus_;
};

}  // namespace tesmar::platform::sim::bus
