#include "controller/platform/sim/bus_settings.h"

#include <limits>

namespace tesmar::platform::sim::bus {
namespace {

constexpr int kMostAxes = 8;
constexpr double kMostDriftPpm = 10'000;

/// Decimal, or hexadecimal after "0x", as a real number reads. A value that is no number, or outside the key's range
/// and its type's, is reported and the key keeps its default.
template <typename T>
void read_number(yaml::Node node, T& value, double least, double most) {
  value = static_cast<T>(node.to_double(static_cast<double>(value), {least, most}));
}

template <typename T>
void read(yaml::Node parent, const char* key, T& value, double least = std::numeric_limits<T>::lowest(),
          double most = std::numeric_limits<T>::max()) {
  read_number(parent[key], value, least, most);
}

template <typename T>
void read_list(yaml::Node parent, const char* key, std::vector<T>& values) {
  for (const yaml::Node item : parent[key].items()) {
    read_number(item, values.emplace_back(), std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
  }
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
