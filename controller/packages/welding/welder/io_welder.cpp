#include "controller/packages/welding/welder/io_welder.h"

#include "controller/core/numbers.h"
#include "controller/devices/io/io.h"

namespace tesmar {
namespace {

using Pin = std::int32_t rpc_aw_pins::*;

/// In the order of `aw_signal` and of `aw_command`.
constexpr Pin kInputs[] = {&rpc_aw_pins::di_arc_ok, &rpc_aw_pins::di_ready, &rpc_aw_pins::di_gt,
                           &rpc_aw_pins::di_stick};
constexpr Pin kOutputs[] = {&rpc_aw_pins::do_ign, &rpc_aw_pins::do_gas_test, &rpc_aw_pins::do_wf_fwd,
                            &rpc_aw_pins::do_wf_bwd, &rpc_aw_pins::do_gte};

constexpr float kCountsPerVolt = 1000;

constexpr bool is_connected(int pin, int points) { return pin >= 1 && pin <= points; }

void write_volts(int pin, float volts) {
  io_write_ext_ao(saturate<int>(std::int64_t{pin} - 1), saturate<int>(volts * kCountsPerVolt));
}

void write_through(const aw_curve& curve, int pin, float value) {
  if (is_connected(pin, kIoAnalogCount)) write_volts(pin, aw_mapping_get_analog_value_by_welding_value(curve, value));
}

void read_through(const aw_curve& curve, int pin, float& value) {
  if (!is_connected(pin, kIoAnalogCount)) return;
  value = aw_mapping_get_welding_value_by_analog_value(curve, static_cast<float>(io_read_ext_ai(pin - 1)));
}

}  // namespace

std::optional<bool> IoWelder::get(const Welder& welder, aw_signal signal) const {
  const int pin = welder.pins.*kInputs[static_cast<int>(signal)];
  if (!is_connected(pin, kIoDigitalCount)) return std::nullopt;
  return io_read_ext_di(pin - 1);
}

bool IoWelder::set(const Welder& welder, aw_command command, bool on) {
  const int pin = welder.pins.*kOutputs[static_cast<int>(command)];
  return is_connected(pin, kIoDigitalCount) && io_write_ext_do(pin - 1, on);
}

void IoWelder::set_arcdata(const Welder& welder, const aw_arcdata_t& arc) {
  write_through(welder.ao_curr_map, welder.pins.ao_curr, arc.A);
  write_through(welder.ao_volt_map, welder.pins.ao_volt, arc.V);
}

// A pin that is not connected is left to the I/O model, whose message tells the operator why nothing happens.
bool IoWelder::set_directly(const Welder& welder, aw_quantity quantity, float volts) {
  write_volts(quantity == aw_quantity::Current ? welder.pins.ao_curr : welder.pins.ao_volt, volts);
  return true;
}

void IoWelder::get_arcdata(const Welder& welder, aw_arcdata_t& feedback) const {
  read_through(welder.ai_curr_map, welder.pins.ai_curr, feedback.A);
  read_through(welder.ai_volt_map, welder.pins.ai_volt, feedback.V);
}

}  // namespace tesmar
