#include "controller/packages/welding/welder/modbus_welder.h"

#include "controller/core/clock.h"
#include "controller/core/format.h"
#include "controller/core/numbers.h"
#include "controller/devices/io/io.h"

namespace tesmar {
namespace {

constexpr int kPowerRegister = 3;
constexpr int kWireSpeedRegister = 20;
constexpr int kArcRegister = 27;
/// In the order of `aw_command`. The welder has no touch sensing.
constexpr int kCommandRegisters[] = {kArcRegister, 31, 29, 33};

constexpr std::uint64_t kReadPeriodMs = 200;

}  // namespace

std::optional<bool> ModbusWelder::get(const Welder& /*welder*/, aw_signal signal) const {
  const bool running = state_ == aw_welder_state::Ready;
  if (signal == aw_signal::ArcOk) return running && copy_of(kArcRegister).value == 1;
  return running && signal == aw_signal::Ready;
}

bool ModbusWelder::set(const Welder& /*welder*/, aw_command command, bool on) {
  if (command != aw_command::TouchSensing) set_param(kCommandRegisters[static_cast<int>(command)], on);
  return true;
}

void ModbusWelder::set_arcdata(const Welder& welder, const aw_arcdata_t& arc) {
  const auto set_through = [this](const aw_curve& curve, int address, float value) {
    set_param(address, saturate<std::uint16_t>(aw_mapping_get_analog_value_by_welding_value(curve, value)));
  };
  set_through(welder.ao_curr_map, kPowerRegister, arc.A);
  set_through(welder.ao_volt_map, kWireSpeedRegister, arc.V);
}

void ModbusWelder::get_arcdata(const Welder& welder, aw_arcdata_t& feedback) const {
  feedback.A = aw_mapping_get_welding_value_by_analog_value(welder.ai_curr_map, copy_of(kPowerRegister).value);
  feedback.V = aw_mapping_get_welding_value_by_analog_value(welder.ai_volt_map, copy_of(kWireSpeedRegister).value);
}

void ModbusWelder::set_param(int address, int value) {
  if (address < 1 || address > kLastRegister) return;
  const std::lock_guard lock(mutex_);
  registers_[address].wanted = static_cast<std::uint16_t>(value);
}

std::string ModbusWelder::get_params() const {
  std::string text;
  for (int address = 1; address <= kLastRegister; ++address) {
    text += format_text<16>("%d,%d,", address, copy_of(address).value);
  }
  return text;
}

void ModbusWelder::loop(const Welder& welder) {
  if (pacer_.attempt_is_due(master_.has_value())) connect(welder);
  if (!master_ || welder.protocol != aw_protocol::Einuo) return;

  if (state_ == aw_welder_state::Initializing) return read_parameters() ? start_afresh() : close();
  for (int address = 1; address <= kLastRegister; ++address) {
    if (!write_if_wanted(address)) return close();
  }
  if (sys_get_time_msec() - last_read_ms_ > kReadPeriodMs && !read_parameters()) close();
}

void ModbusWelder::connect(const Welder& welder) {
  master_ = welder.comm_type == aw_comm_type::ModbusTcp
                ? ModbusMaster::tcp(welder.host.view(), welder.port)
                : ModbusMaster::rtu(io_get_serial_port(welder.serial_port), welder.slave, welder.timeout);
  if (master_ && !master_->connect()) master_.reset();
  if (master_) state_ = aw_welder_state::Initializing;
}

// What was asked while nobody listened is stale, and what an earlier connection has left on must go off.
void ModbusWelder::start_afresh() {
  const std::lock_guard lock(mutex_);
  for (Register& entry : registers_) entry.wanted.reset();
  for (int address = kLastParameter + 1; address <= kLastRegister; ++address) {
    Register& entry = registers_[address];
    entry = {.value = 0, .in_doubt = entry.in_doubt || entry.value != 0, .wanted = 0};
  }
  state_ = aw_welder_state::Ready;
}

void ModbusWelder::close() {
  master_.reset();
  state_ = aw_welder_state::NotConnected;
}

bool ModbusWelder::write_if_wanted(int address) {
  const Register before = copy_of(address);
  if (!before.wanted) return true;
  const std::uint16_t value = *before.wanted;
  const bool differs = before.in_doubt || value != before.value;
  const ModbusOutcome outcome = differs ? master_->write_single(address, value) : ModbusOutcome::Done;

  const std::lock_guard lock(mutex_);
  Register& entry = registers_[address];
  if (outcome == ModbusOutcome::LinkFailed) {
    entry.in_doubt = true;
    return false;
  }
  if (outcome == ModbusOutcome::Done) entry = {.value = value, .wanted = entry.wanted};
  // A refusal is accepted, but not when something is to be switched off. A value left meanwhile waits its turn.
  const bool insist = outcome == ModbusOutcome::Refused && address > kLastParameter && value == 0;
  if (!insist && entry.wanted == value) entry.wanted.reset();
  return true;
}

bool ModbusWelder::read_parameters() {
  std::array<std::uint16_t, kLastParameter> values;
  const ModbusOutcome outcome = master_->read(1, values);
  last_read_ms_ = sys_get_time_msec();
  if (outcome != ModbusOutcome::Done) return outcome == ModbusOutcome::Refused;

  const std::lock_guard lock(mutex_);
  for (int address = 0; const std::uint16_t value : values) {
    Register& entry = registers_[++address];
    entry = {.value = value, .wanted = entry.wanted};
  }
  return true;
}

ModbusWelder::Register ModbusWelder::copy_of(int address) const {
  const std::lock_guard lock(mutex_);
  return registers_[address];
}

}  // namespace tesmar
