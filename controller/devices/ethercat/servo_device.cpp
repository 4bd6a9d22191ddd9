#include "controller/devices/ethercat/servo_device.h"

#include <utility>

#include "controller/core/system_info.h"

namespace tesmar {
namespace {

using enum EcatMessage;

// Bits of the status word.
constexpr std::uint16_t kReadyToSwitchOn = 0x0001;
constexpr std::uint16_t kSwitchedOn = 0x0002;
constexpr std::uint16_t kOperationEnabled = 0x0004;
constexpr std::uint16_t kFault = 0x0008;
constexpr std::uint16_t kNoQuickStop = 0x0020;
constexpr std::uint16_t kSwitchOnDisabled = 0x0040;

// The states that they make up.
constexpr std::uint16_t kStateReady = kNoQuickStop | kReadyToSwitchOn;
constexpr std::uint16_t kStateSwitchedOn = kStateReady | kSwitchedOn;
constexpr std::uint16_t kStateEnabled = kStateSwitchedOn | kOperationEnabled;

// Control words, and bits that are added to them.
constexpr std::uint16_t kCommandShutDown = 0x0006;
constexpr std::uint16_t kCommandSwitchOn = 0x0007;
constexpr std::uint16_t kCommandEnable = 0x001F;
constexpr std::uint16_t kFaultReset = 0x0080;
constexpr std::uint16_t kClearTurns = 0x1000;

constexpr int kInterpolationPeriod = 0x60C2;
constexpr std::uint8_t kExponentMilli = 0xFD;
constexpr ethercat::Object kLoadRatio{0x2115, 0x34};
constexpr int kLoadRatioTimeoutMs = 500;
constexpr int kLoadRatioCycles = 1000;

constexpr int kFaultResetUs = 3'000'000;
constexpr int kTurnClearUs = 1'000'000;

constexpr bool shows(std::uint16_t status_word, std::uint16_t bits) { return (status_word & bits) == bits; }

}  // namespace

ecat_servo_device_t::ecat_servo_device_t(const ecat_slave_t& slave, int axis)
    : slave_(slave), axis_(axis), brand_(drive_brand(slave.info.vendor_id)) {}

ethercat::Object ecat_servo_device_t::object(int index, std::uint8_t subindex) const {
  return {static_cast<std::uint16_t>(index + axis_ * kAxisIndexStride), subindex};
}

bool ecat_servo_device_t::fail(EcatMessage message) const {
  kEcatMessages.error(message, slave_.number(), axis_ + 1);
  return false;
}

bool ecat_servo_device_t::configure() {
  if (!slave_.config) return true;
  ethercat::SlaveConfig& config = *slave_.config;
  if (axis_ == 0 && !config.configure_pdos(slave_.row->layout)) return fail(PdoConfigFailed);

  if (brand_.wants_cycle_time) {
    const auto cycle_ms = static_cast<std::uint8_t>(ECAT_COM_TIME_IN_US / 1000);
    if (!config.add_startup_sdo8(object(kInterpolationPeriod, 1), cycle_ms)) return fail(PeriodValueFailed);
    if (!config.add_startup_sdo8(object(kInterpolationPeriod, 2), kExponentMilli)) return fail(PeriodExponentFailed);
  }
  if (!config.add_startup_sdo16(object(ServoObjects().control_word), kFaultReset)) return fail(StartupResetFailed);

  if (brand_.reports_load_ratio) {
    load_ratio_request_ = config.create_sdo_request(kLoadRatio, sizeof feedback_.load_ratio);
    if (load_ratio_request_) {
      load_ratio_request_->set_timeout_ms(kLoadRatioTimeoutMs);
    } else {
      fail(LoadRatioRequestFailed);  // The drive works without it.
    }
  }
  return true;
}

void ecat_servo_device_t::register_entries(Registrations& list) {
  const auto add = [&](std::uint16_t index, Offset& offset) {
    if (index != 0) list.push_back({slave_.info, object(index), &offset.emplace()});
  };
  const auto& objects = std::get<ServoObjects>(slave_.row->signals);
  add(objects.control_word, offsets_.control_word);
  add(objects.mode, offsets_.mode);
  add(objects.target_position, offsets_.target_position);
  add(objects.target_velocity, offsets_.target_velocity);
  add(objects.target_torque, offsets_.target_torque);
  add(objects.status_word, offsets_.status_word);
  add(objects.actual_position, offsets_.actual_position);
  add(objects.actual_velocity, offsets_.actual_velocity);
  add(objects.actual_torque, offsets_.actual_torque);
  add(objects.error_code, offsets_.error_code);
}

void ecat_servo_device_t::exchange(std::uint8_t* process_data, EcatReadiness network) {
  take_set_point();
  read_inputs(process_data);
  if (++cycle_ % kLoadRatioCycles == 0 && network.all_in_op && load_ratio_request_) poll_load_ratio();

  std::uint16_t control_word = stage_ >= Stage::EnableOperation ? kCommandEnable
                               : stage_ == Stage::SwitchOn      ? kCommandSwitchOn
                                                                : kCommandShutDown;
  // Drives commonly wake with a communication fault left from the master's last stop.
  const bool left_over_fault = !network.ready && (shows(status_word_, kFault) || feedback_.error_code != 0);
  if (requests_fault_reset() || left_over_fault) control_word |= kFaultReset;
  if (requests_turn_clear()) control_word |= kClearTurns;
  write_outputs(process_data, control_word);
}

void ecat_servo_device_t::take_set_point() {
  if (!queue_.active()) return;
  if (const std::optional<EcatSetPoint> point = queue_.pop()) {
    target_ = *point;
  } else {
    ++feedback_.underflow_count;
    kEcatMessages.error(QueueUnderflow);
  }
}

void ecat_servo_device_t::read_inputs(const std::uint8_t* process_data) {
  const auto read = [&]<typename T>(const Offset& offset, T absent) {
    return offset ? read_wire<T>(process_data + *offset) : absent;
  };
  status_word_ = read(offsets_.status_word, std::uint16_t{});
  feedback_.position = read(offsets_.actual_position, std::int32_t{});
  feedback_.velocity = brand_.velocity_from_wire(read(offsets_.actual_velocity, std::int32_t{}), encoder_bits_);
  feedback_.torque = brand_.torque_from_wire(read(offsets_.actual_torque, std::int16_t{}));
  feedback_.error_code = read(offsets_.error_code, std::uint16_t{}) & brand_.error_code_mask;
  feedback_.enabled = shows(status_word_, kStateEnabled);
  feedback_.online = slave_.state.online;
  feedback_.operational = slave_.state.operational;
}

void ecat_servo_device_t::write_outputs(std::uint8_t* process_data, std::uint16_t control_word) const {
  const auto write = [&](const Offset& offset, auto value) {
    if (offset) write_wire(process_data + *offset, value);
  };
  write(offsets_.control_word, control_word);
  write(offsets_.mode, target_.mode);
  write(offsets_.target_position, target_.position);
  write(offsets_.target_velocity, brand_.velocity_to_wire(target_.velocity, encoder_bits_));
  write(offsets_.target_torque, brand_.torque_to_wire(target_.torque));
}

bool ecat_servo_device_t::requests_fault_reset() {
  fault_reset_us_ = shows(status_word_, kFault) ? std::max(fault_reset_us_ - ECAT_COM_TIME_IN_US, 0) : 0;
  return fault_reset_us_ > 0;
}

bool ecat_servo_device_t::requests_turn_clear() {
  if (turn_clear_us_ <= 0) return false;
  turn_clear_us_ -= ECAT_COM_TIME_IN_US;
  if (turn_clear_us_ <= 0) turns_cleared_ = static_cast<std::uint32_t>(feedback_.position) >> encoder_bits_ == 0;
  return turn_clear_us_ > 0;
}

void ecat_servo_device_t::poll_load_ratio() {
  const ethercat::RequestState state = load_ratio_request_->state();
  if (state == ethercat::RequestState::Success) {
    feedback_.load_ratio = read_wire<std::int16_t>(load_ratio_request_->data().data());
  }
  if (state != ethercat::RequestState::Busy) load_ratio_request_->read();
}

void ecat_servo_device_t::write(const ecat_servo_cmd_t& points) {
  const int lead = ECAT_SRV_INT_NUM * ECAT_SRV_INT_BUFF_NUM;
  if (queue_.push(std::span(points).first(ECAT_SRV_INT_NUM), ECAT_SRV_INT_FIFO_LEN, lead)) return;
  ++feedback_.overflow_count;
  kEcatMessages.error(QueueOverflow);
}

void ecat_servo_device_t::step_enable() {
  switch (stage_) {
    case Stage::Off:
      if (status_word_ & (kSwitchOnDisabled | kStateSwitchedOn)) stage_ = Stage::ShutDown;
      break;
    case Stage::ShutDown:
      if (shows(status_word_, kStateReady)) stage_ = Stage::SwitchOn;
      break;
    case Stage::SwitchOn:
      if (shows(status_word_, kStateSwitchedOn)) stage_ = Stage::EnableOperation;
      break;
    case Stage::EnableOperation:
      if (shows(status_word_, kStateEnabled)) stage_ = Stage::Enabled;
      break;
    case Stage::Enabled: break;
  }
}

void ecat_servo_device_t::clear_alarm() {
  if (feedback_.error_code != 0) fault_reset_us_ = kFaultResetUs;
}

void ecat_servo_device_t::clear_turns() { turn_clear_us_ = kTurnClearUs; }

void ecat_servo_device_t::log_outcomes() {
  const std::optional<bool> cleared = std::exchange(turns_cleared_, std::nullopt);
  if (cleared == true) kEcatMessages.info(TurnsCleared, slave_.number(), axis_ + 1);
  if (cleared == false) fail(TurnsNotCleared);
}

ecat_servo_info_t ecat_servo_device_t::info() const {
  ecat_servo_info_t info = feedback_;
  info.mode = target_.mode;
  info.queue_level = queue_.level();
  return info;
}

EcatProbeSample ecat_servo_device_t::probe_sample() const {
  return {target_.position, feedback_.position, target_.velocity, feedback_.velocity, target_.torque, feedback_.torque};
}

}  // namespace tesmar
