#include "controller/platform/sim/bus_settings.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>

namespace tesmar::platform::sim::bus {
namespace {

constexpr int kMostAxes = 8;
constexpr double kMostDriftPpm = 10'000;

/// Decimal, or hexadecimal after "0x". A value that is no number, or outside the key's range and its type's, is
/// reported and the key keeps its default; an integer written with decimals is reported as bent and read without them.
template <typename T>
void read_number(yaml::Node node, T& value, double least, double most) {
  const double real = node.to_double(static_cast<double>(value), {least, most});
  if (node.unused()) return;
  if constexpr (std::integral<T>) {
    if (real != std::trunc(real)) {
      value = node.to<T>(value, {least, most});
      return;
    }
  }
  value = static_cast<T>(real);
}

template <typename T>
void read(yaml::Node parent, const char* key, T& value, double least = std::numeric_limits<T>::lowest(),
          double most = std::numeric_limits<T>::max()) {
  read_number(parent[key], value, least, most);
}

template <typename T>
void read_list(yaml::Node parent, const char* key, std::vector<T>& values) {
  const yaml::Node list = parent[key];
  if (!list.expect(yaml::Kind::List)) return;
  for (const yaml::Node item : list.items()) {
    read_number(item, values.emplace_back(), std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
  }
}

SlaveDescription read_slave(yaml::Node node) {
  SlaveDescription slave;
  read(node, "vendor", slave.vendor_id);
  read(node, "product", slave.product_code);
  read(node, "axes", slave.axes, 0, kMostAxes);
  // A slave that is given axes at all is a drive: without a usable count it has one.
  if (node["axes"].unused()) slave.axes = 1;
  read(node, "encoder_bits", slave.encoder_bits, 1, 31);
  read(node, "friction", slave.mechanics.friction);
  read(node, "damping", slave.mechanics.damping);
  read(node, "inertia", slave.mechanics.inertia);
  read_list(node, "positions", slave.positions);
  read(node, "inputs", slave.inputs);
  read_list(node, "modules", slave.modules);
  return slave;
}

int drive_count(const Description& description) {
  int drives = 0;
  for (const SlaveDescription& slave : description.slaves) drives += slave.axes;
  return drives;
}

}  // namespace

Description read_description(yaml::Node section) {
  Description description = default_description();
  if (!section.expect(yaml::Kind::Map)) return description;
  read(section, "clock_drift_ppm", description.clock_drift_ppm, -kMostDriftPpm, kMostDriftPpm);
  // A list that is not one leaves the default slaves; a slave that is not a map is left out.
  const yaml::Node slaves = section["slaves"];
  if (!slaves || !slaves.expect(yaml::Kind::List)) return description;
  description.slaves.clear();
  for (const yaml::Node slave : slaves.items()) {
    if (slave.expect(yaml::Kind::Map)) description.slaves.push_back(read_slave(slave));
  }
  return description;
}

void read_kept_counts(yaml::Node root, Description& description) {
  const yaml::Node list = root["counts"];
  if (!list || !list.expect(yaml::Kind::List)) throw std::invalid_argument("it has no list of counts");
  std::vector<std::int32_t> counts;
  read_list(root, "counts", counts);
  // A count written with decimals is reported as bent and used without them.
  for (const yaml::Node item : list.items()) {
    if (item.unused()) throw std::invalid_argument("counts cannot be \"" + std::string(item.text()) + '"');
  }
  if (std::ssize(counts) != drive_count(description)) {
    throw std::invalid_argument("it holds " + std::to_string(counts.size()) + " counts for " +
                                std::to_string(drive_count(description)) + " drives");
  }
  auto next = counts.begin();
  for (SlaveDescription& slave : description.slaves) {
    slave.positions.assign(next, next + slave.axes);
    next += slave.axes;
  }
}

std::string kept_counts_text(std::span<const std::int32_t> counts) {
  std::string text =
      "# Where the simulated drives stood when they last came to rest, in counts, in the order of their nodes.\n"
      "# The controller writes this file. Without it the drives start at the positions of sim.yml.\n"
      "counts: [";
  for (std::size_t drive = 0; drive < counts.size(); ++drive) {
    text += (drive > 0 ? ", " : "") + std::to_string(counts[drive]);
  }
  return text + "]\n";
}

}  // namespace tesmar::platform::sim::bus
