#include "controller/platform/sim/bus_settings.h"

#include <cmath>
#include <concepts>

namespace tesmar::platform::sim::bus {
namespace {

constexpr int kMostAxes = 8;
constexpr double kMostDriftPpm = 10'000;

/// A value that is no number, or out of range, is reported and the key keeps its default.
template <typename T>
void read(yaml::Node parent, const char* key, T& value, double least = -HUGE_VAL, double most = HUGE_VAL) {
  if constexpr (std::floating_point<T>) {
    value = parent[key].to_double(value, {least, most});
  } else {
    value = parent[key].to(value, {least, most});
  }
}

template <typename T>
void read_list(yaml::Node parent, const char* key, std::vector<T>& values) {
  for (const yaml::Node item : parent[key].items()) values.push_back(item.to(T{}));
}

SlaveDescription read_slave(yaml::Node node) {
  SlaveDescription slave;
  read(node, "vendor", slave.vendor_id);
  read(node, "product", slave.product_code);
  read(node, "axes", slave.axes, 0, kMostAxes);
  read(node, "encoder_bits", slave.encoder_bits, 1, 31);
  read(node, "friction", slave.mechanics.friction);
  read(node, "damping", slave.mechanics.damping);
  read(node, "inertia", slave.mechanics.inertia);
  read_list(node, "positions", slave.positions);
  read(node, "inputs", slave.inputs);
  read_list(node, "modules", slave.modules);
  return slave;
}

}  // namespace

Description read_description(yaml::Node section) {
  Description description = default_description();
  read(section, "clock_drift_ppm", description.clock_drift_ppm, -kMostDriftPpm, kMostDriftPpm);
  if (section["slaves"]) description.slaves.clear();
  for (const yaml::Node slave : section["slaves"].items()) description.slaves.push_back(read_slave(slave));
  return description;
}

}  // namespace tesmar::platform::sim::bus
