#include "controller/platform/sim/bus_settings.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace tesmar::platform::sim::bus {
namespace {

constexpr int kMostAxes = 8;
constexpr double kMostDriftPpm = 10'000;

/// Decimal, or hexadecimal after "0x".
template <typename T>
T to_number(yaml::Node node, const char* key, T least = std::numeric_limits<T>::lowest(),
            T most = std::numeric_limits<T>::max()) {
  const std::string text(node.text());
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !(value >= least && value <= most)) {
    throw std::invalid_argument(std::string(key) + " cannot be \"" + text + '"');
  }
  return static_cast<T>(value);
}

template <typename T, typename... Limits>
void read(yaml::Node parent, const char* key, T& value, Limits... limits) {
  if (parent[key]) value = to_number<T>(parent[key], key, limits...);
}

template <typename T>
void read_list(yaml::Node parent, const char* key, std::vector<T>& values) {
  for (const yaml::Node item : parent[key].items()) values.push_back(to_number<T>(item, key));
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
