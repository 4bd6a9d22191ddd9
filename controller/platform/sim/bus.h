/// The simulated EtherCAT bus, as seen from the field: what is plugged in, what the sensors say, where the motors
/// stand, and what goes wrong. The controller reaches the same bus through ethercat::request_master.
///
/// Any thread may call; one mutex guards the bus. A slave is named by its position, from 0, and a drive by its node:
/// the axes of all slaves counted from 1. Naming one that is not there throws std::out_of_range.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "controller/platform/ethercat_master.h"

namespace tesmar::platform::sim::bus {

/// What a motor needs beyond the torque that the controller predicts, in per mille of its rated torque.
struct Mechanics {
  double friction = 0;  ///< Against the direction of travel.
  double damping = 0;   ///< For each rad/s.
  double inertia = 0;   ///< For each rad/s².
};

struct SlaveDescription {
  std::uint32_t vendor_id = 0;
  std::uint32_t product_code = 0;
  int axes = 0;  ///< Not 0 for a drive.
  int encoder_bits = 17;
  Mechanics mechanics{};
  std::vector<std::int32_t> positions{};  ///< Of the axes at power-on, in counts; 0 where the list ends.
  std::uint32_t inputs = 0;               ///< The first 32 input bits at power-on.
  std::vector<std::uint32_t> modules{};   ///< Identifiers of the modules behind a coupler.
};

struct Description {
  std::vector<SlaveDescription> slaves;
  double clock_drift_ppm = 20;  ///< By how much the reference clock runs faster than the host's.
};

/// A single-axis drive that counts in the controller's own units.
SlaveDescription plain_drive();
/// 16 inputs and 16 outputs.
SlaveDescription plain_io_module();
/// Six plain drives and a plain I/O module, whose first inputs are those of a healthy cabinet in manual mode.
Description default_description();

/// Powers up a new bus, with no fault and no observer. No master may be held.
void power_on(const Description& description);

// Drives.

/// What one cycle brought to one drive, in the drive's own units.
struct SetPoint {
  int node = 0;
  bool enabled = false;  ///< The drive acts on it.
  std::uint16_t control_word = 0;
  std::int8_t mode = 0;
  std::int32_t position = 0;
  std::int32_t velocity = 0;
  std::int16_t torque = 0;
};

/// The observer runs on the EtherCAT thread, for each drive in each cycle, and may call the functions of this header.
void observe_set_points(std::function<void(const SetPoint&)> observer);
SetPoint last_set_point(int node);

std::int32_t drive_position(int node);
/// Of every drive, in the order of the nodes.
std::vector<std::int32_t> drive_positions();
/// Turns the motor by hand. An enabled drive in position mode returns to its target in the next cycle.
void set_drive_position(int node, std::int32_t counts);
void set_mechanics(int node, const Mechanics& mechanics);
/// Adds to the torque that the drive reports, as an obstacle does. Per mille.
void set_external_torque(int node, double torque);
/// A jammed motor stands still whatever its target.
void jam_drive(int node, bool jammed);
/// The drive switches off and shows the code until the fault is reset.
void inject_drive_fault(int node, std::uint16_t error_code);

// Inputs and outputs. Bits count through a slave's own process data; on a plain module bit n is point n.

void set_input_bit(int slave, int bit, bool value);
bool output_bit(int slave, int bit);
/// The functions that name an object need a configured slave.
void set_input(int slave, ethercat::Object object, std::uint32_t value);
std::uint32_t output(int slave, ethercat::Object object);
/// Makes an input count on from its present value, as an encoder does. 0 stops it.
void run_counter(int slave, ethercat::Object object, double counts_per_second);

// Mailbox and slave controller.

/// What the slave holds in an object outside its process data: set here, or by a start-up download.
void set_parameter(int slave, ethercat::Object object, std::uint32_t value);
std::optional<std::uint32_t> parameter(int slave, ethercat::Object object);
/// Counts a damaged frame on the slave's first port.
void inject_frame_error(int slave);

// Faults of the network. A drive that stops getting its process data switches off.

void set_link(bool up);
/// False: the slave falls back to SAFEOP.
void set_operational(int slave, bool operational);
/// So many of the next frames come back with a short working counter.
void shorten_working_counter(int cycles);
/// So many of the next activations fail.
void fail_activations(int count);

}  // namespace tesmar::platform::sim::bus
