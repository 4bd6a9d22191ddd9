#include "controller/platform/sim/bus.h"

#include <stdexcept>

#include "controller/platform/sim/bus_state.h"

namespace tesmar::platform::sim::bus {
namespace {

using ethercat::Direction;

constexpr std::uint16_t kDetectedModules = 0xF050;
/// Pendant, cabinet and external emergency stops and both automatic stops released.
constexpr std::uint32_t kHealthyCabinet = 0xB9;

Slave build_slave(const SlaveDescription& description, int first_node) {
  Slave slave;
  slave.description = description;
  slave.image.write({Direction::Input, 0, 32}, description.inputs);
  for (int axis = 0; axis < description.axes; ++axis) slave.drives.emplace_back(first_node + axis, axis, description);

  std::uint8_t modules = 0;
  for (const std::uint32_t module : description.modules) slave.parameter({kDetectedModules, ++modules}) = module;
  slave.parameter({kDetectedModules, 0}) = modules;
  return slave;
}

Bus build_bus(const Description& description) {
  Bus bus;
  bus.clock_drift_ppm = description.clock_drift_ppm;
  int node = 1;
  for (const SlaveDescription& slave : description.slaves) {
    bus.slaves.push_back(build_slave(slave, node));
    node += slave.axes;
  }
  return bus;
}

struct Shared {
  std::recursive_mutex mutex;
  Bus bus = build_bus(default_description());
};

/// Never destroyed: a master in static storage may be released after everything else.
Shared& shared() {
  static Shared& instance = *new Shared;
  return instance;
}

Drive& drive_on(const LockedBus& bus, int node) {
  for (Slave& slave : bus->slaves) {
    for (Drive& drive : slave.drives) {
      if (drive.set_point().node == node) return drive;
    }
  }
  throw std::out_of_range("no drive on this node");
}

ProcessImage::Field field_of(const Slave& slave, ethercat::Object object, Direction direction) {
  const auto field = slave.image.find(object);
  if (!field || field->direction != direction) throw std::out_of_range("no such entry in the slave's process data");
  return *field;
}

}  // namespace

LockedBus::LockedBus() : lock_(shared().mutex), bus_(shared().bus) {}

SlaveDescription plain_drive() { return {.vendor_id = 0x99998888, .product_code = 0x00020001, .axes = 1}; }

SlaveDescription plain_io_module() { return {.vendor_id = 0x00884443, .product_code = 0x00000004}; }

Description default_description() {
  Description description{.slaves = std::vector(6, plain_drive())};
  description.slaves.emplace_back(plain_io_module()).inputs = kHealthyCabinet;
  return description;
}

void power_on(const Description& description) { *LockedBus() = build_bus(description); }

void observe_set_points(std::function<void(const SetPoint&)> observer) { LockedBus()->observer = std::move(observer); }

SetPoint last_set_point(int node) { return drive_on(LockedBus(), node).set_point(); }

std::int32_t drive_position(int node) { return drive_on(LockedBus(), node).position; }

std::vector<std::int32_t> drive_positions() {
  const LockedBus bus;
  std::vector<std::int32_t> positions;
  for (const Slave& slave : bus->slaves) {
    for (const Drive& drive : slave.drives) positions.push_back(drive.position);
  }
  return positions;
}

void set_drive_position(int node, std::int32_t counts) { drive_on(LockedBus(), node).position = counts; }

void set_mechanics(int node, const Mechanics& mechanics) { drive_on(LockedBus(), node).mechanics = mechanics; }

void set_external_torque(int node, double torque) { drive_on(LockedBus(), node).external_torque = torque; }

void jam_drive(int node, bool jammed) { drive_on(LockedBus(), node).jammed = jammed; }

void inject_drive_fault(int node, std::uint16_t error_code) { drive_on(LockedBus(), node).raise_fault(error_code); }

void set_input_bit(int slave, int bit, bool value) {
  LockedBus()->slaves.at(slave).image.write({Direction::Input, static_cast<std::size_t>(bit), 1}, value);
}

bool output_bit(int slave, int bit) {
  return LockedBus()->slaves.at(slave).image.read({Direction::Output, static_cast<std::size_t>(bit), 1}) != 0;
}

void set_input(int slave, ethercat::Object object, std::uint32_t value) {
  const LockedBus bus;
  Slave& target = bus->slaves.at(slave);
  target.image.write(field_of(target, object, Direction::Input), value);
}

std::uint32_t output(int slave, ethercat::Object object) {
  const LockedBus bus;
  const Slave& source = bus->slaves.at(slave);
  return source.image.read(field_of(source, object, Direction::Output));
}

void run_counter(int slave, ethercat::Object object, double counts_per_second) {
  const LockedBus bus;
  Slave& target = bus->slaves.at(slave);
  const ProcessImage::Field field = field_of(target, object, Direction::Input);
  std::erase_if(target.counters, [&](const Counter& counter) { return counter.field.first_bit == field.first_bit; });
  target.counters.push_back({.field = field, .counts_per_second = counts_per_second});
}

void set_parameter(int slave, ethercat::Object object, std::uint32_t value) {
  LockedBus()->slaves.at(slave).parameter(object) = value;
}

std::optional<std::uint32_t> parameter(int slave, ethercat::Object object) {
  const LockedBus bus;
  const auto& parameters = bus->slaves.at(slave).parameters;
  const auto found = parameters.find({object.index, object.subindex});
  if (found == parameters.end()) return std::nullopt;
  return found->second;
}

void inject_frame_error(int slave) { ++LockedBus()->slaves.at(slave).error_counters[0]; }

void set_link(bool up) { LockedBus()->link_up = up; }

void set_operational(int slave, bool operational) { LockedBus()->slaves.at(slave).operational = operational; }

void shorten_working_counter(int cycles) { LockedBus()->short_frames = cycles; }

void fail_activations(int count) { LockedBus()->failing_activations = count; }

}  // namespace tesmar::platform::sim::bus
