#include "controller/devices/servo/servo.h"

#include <cmath>
#include <numbers>

#include "controller/core/message_table.h"
#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/core/system_info.h"
#include "controller/devices/io/io.h"

namespace tesmar {
namespace {

enum class ServoMessage { LatchInputNotOnBus = 1 };

constexpr Message<ServoMessage> kRows[] = {
    {ServoMessage::LatchInputNotOnBus, "Failed to set servo pos lock di, the di pin is not ECAT or internal DI",
     "设置电机位置锁存DI失败，此DI引脚必须是ECAT或者内置DI口的引脚"},
};
constexpr MessageTable<ServoMessage> kServoMessages{LogModule::Servo, kRows};

constexpr int kVirtualNode = 0;
constexpr int kMaxNode = 31;
constexpr double kPerMille = 1000;
/// The "SRV TECH" joint modules measure speed with a motor encoder of their own, of so many counts to the turn.
constexpr double kTechSpeedCountsPerTurn = 80'000;

/// An axis that has been set up.
struct Binding {
  bool is_virtual() const { return node == kVirtualNode; }
  int drive() const { return node - 1; }
  double radians_per_count() const { return std::ldexp(2 * std::numbers::pi, -encoder_bits); }
  /// Whether the drive counts behind the gear, and not at the motor.
  bool geared() const { return type == ServoType::Tech && gear_ratio > 0; }

  std::int32_t to_counts(double radians) const {
    return saturate<std::int32_t>(sign * radians / radians_per_count() / (geared() ? gear_ratio : 1));
  }
  double to_radians(std::int32_t counts) const {
    return sign * counts * radians_per_count() * (geared() ? gear_ratio : 1);
  }
  double to_speed(std::int32_t counts_per_second) const {
    const double speed = sign * counts_per_second * radians_per_count();
    return geared() ? std::ldexp(speed, encoder_bits) / kTechSpeedCountsPerTurn : speed;
  }

  int node;
  ServoType type;
  int encoder_bits;
  double sign;
  double rated_torque;
  double gear_ratio;
};

struct Axis {
  sys_mutex_t mutex;
  std::optional<Binding> binding;
  ecat_servo_info_t echo;  ///< What a virtual axis reports.
};

std::array<Axis, kMaxServoAxes> g_servoData;

/// Runs the action on an axis that has been set up, under its mutex. Otherwise gives a result of zero.
template <typename Action>
auto with_axis(int index, Action action) -> std::invoke_result_t<Action, const Binding&, ecat_servo_info_t&> {
  if (!valid_index(index, kMaxServoAxes)) return {};
  Axis& axis = g_servoData[index];
  const std::lock_guard lock(axis.mutex);
  if (!axis.binding) return {};
  return action(*axis.binding, axis.echo);
}

/// Passes a request to the axis's drive, or lets a virtual axis act it out.
bool command(int index, bool (*on_drive)(int), void (*on_virtual)(const Binding&, ecat_servo_info_t&)) {
  return with_axis(index, [&](const Binding& binding, ecat_servo_info_t& echo) {
    if (!binding.is_virtual()) return on_drive(binding.drive());
    on_virtual(binding, echo);
    return true;
  });
}

ServoType type_on(int node) {
  if (node == kVirtualNode) return ServoType::Virtual;
  const std::optional<EcatIdentity> identity = ecat_dev_get_servo_id(node - 1);
  return identity ? servo_type_of(identity->vendor_id, identity->product_code) : ServoType::Absent;
}

}  // namespace

bool srv_init() {
  for (Axis& axis : g_servoData) {
    const std::lock_guard lock(axis.mutex);
    axis.binding.reset();
    axis.echo = {};
  }
  return true;
}

bool srv_setup(int index, int node_id, int enc_res, bool inverse, double rate_trq, double gear_ratio) {
  const bool valid = valid_index(index, kMaxServoAxes) && node_id >= kVirtualNode && node_id <= kMaxNode &&
                     valid_encoder_bits(enc_res) && rate_trq > 0 && gear_ratio >= 0;
  if (!valid) return false;

  Axis& axis = g_servoData[index];
  const std::lock_guard lock(axis.mutex);
  const Binding& binding =
      axis.binding.emplace(Binding{node_id, type_on(node_id), enc_res, inverse ? -1.0 : 1.0, rate_trq, gear_ratio});
  axis.echo = {.position = binding.is_virtual() ? axis.echo.position : 0,
               .mode = DriveMode::CyclicPosition,
               .online = true,
               .operational = true};
  if (!binding.is_virtual()) {
    ecat_dev_servo_disable(binding.drive());
    ecat_dev_servo_set_encoder_res_bit(binding.drive(), enc_res);
    ecat_dev_reset_servo(binding.drive());
  }
  return true;
}

void srv_reset(int index) {
  if (!valid_index(index, kMaxServoAxes)) return;
  Axis& axis = g_servoData[index];
  const std::lock_guard lock(axis.mutex);
  if (axis.binding && !axis.binding->is_virtual()) ecat_dev_reset_servo(axis.binding->drive());
  axis.binding.reset();
}

void srv_reset_all() {
  for (int axis = 0; axis < kMaxServoAxes; ++axis) srv_reset(axis);
}

std::optional<srv_feedback_t> srv_read(int axis) {
  return with_axis(axis, [](const Binding& binding, const ecat_servo_info_t& echo) {
    const ecat_servo_info_t info =
        binding.is_virtual() ? echo : ecat_dev_read_servo(binding.drive()).value_or(ecat_servo_info_t{});
    const double torque_ratio = binding.sign * info.torque / kPerMille;
    return std::optional(srv_feedback_t{
        .position = binding.to_radians(info.position),
        .velocity = binding.to_speed(info.velocity),
        .torque = torque_ratio * binding.rated_torque,
        .torque_ratio = torque_ratio,
        .error_code = info.error_code,
        .mode = info.mode,
        .raw_position = info.position,
        .queue_level = info.queue_level,
        .underflow_count = info.underflow_count,
        .overflow_count = info.overflow_count,
        .online = info.online,
        .operational = info.operational,
        .enabled = info.enabled,
        .load_ratio = info.load_ratio,
    });
  });
}

bool srv_write(int axis, const srv_cmd_t& cmd, bool restart) {
  return with_axis(axis, [&](const Binding& binding, ecat_servo_info_t& echo) {
    ecat_servo_cmd_t points;
    for (int i = 0; i < ECAT_SRV_INT_NUM; ++i) {
      points[i] = {binding.to_counts(cmd[i].position), binding.to_counts(cmd[i].velocity),
                   saturate<std::int16_t>(binding.sign * cmd[i].torque * kPerMille / binding.rated_torque),
                   cmd[i].mode};
    }
    if (binding.is_virtual()) {
      const EcatSetPoint& last = points[ECAT_SRV_INT_NUM - 1];
      echo.position = last.position;
      echo.velocity = last.velocity;
      echo.torque = last.torque;
      echo.mode = last.mode;
    } else {
      ecat_dev_write_servo(binding.drive(), points, restart);  // A missing drive shows in the feedback.
    }
    return true;
  });
}

bool srv_enable(int axis) {
  return command(axis, ecat_dev_servo_enable, [](const Binding&, ecat_servo_info_t& echo) { echo.enabled = true; });
}

bool srv_disable(int axis) {
  return command(axis, ecat_dev_servo_disable, [](const Binding&, ecat_servo_info_t& echo) { echo.enabled = false; });
}

bool srv_clear_alarm(int axis) {
  return command(axis, ecat_dev_servo_clear_alarm, [](const Binding&, ecat_servo_info_t&) {});
}

bool srv_clear_multi_cycle_value(int axis) {
  return command(axis, ecat_dev_servo_clear_multi_cycle_value, [](const Binding& binding, ecat_servo_info_t& echo) {
    echo.position &= static_cast<std::int32_t>((1U << binding.encoder_bits) - 1);
  });
}

std::uint16_t srv_get_status_word(int axis) {
  return with_axis(axis, [](const Binding& binding, const auto&) {
    return binding.is_virtual() ? std::uint16_t{0} : ecat_dev_servo_get_status_word(binding.drive());
  });
}

std::optional<ServoType> srv_get_type(int axis) {
  return with_axis(axis, [](const Binding& binding, const auto&) { return std::optional(binding.type); });
}

bool srv_set_touch_probe(int axis, LatchSource source, int pin, LatchEdge edge) {
  const std::optional<int> signal = source == LatchSource::DigitalInput ? io_get_ecat_di_pin(pin) : pin;
  return with_axis(axis, [&](const Binding& binding, const auto&) {
    if (!signal) kServoMessages.error(ServoMessage::LatchInputNotOnBus);
    return signal && !binding.is_virtual() && ecat_set_srv_lock(true, binding.drive(), source, *signal, edge);
  });
}

void srv_reset_touch_probe(int axis) {
  with_axis(axis, [](const Binding& binding, const auto&) {
    return !binding.is_virtual() &&
           ecat_set_srv_lock(false, binding.drive(), LatchSource::DigitalInput, 0, LatchEdge::Falling);
  });
}

std::optional<double> srv_get_touch_probe(int axis) {
  return with_axis(axis, [](const Binding& binding, const auto&) -> std::optional<double> {
    const std::optional<std::int32_t> counts = ecat_get_srv_lock_value(binding.drive());
    if (!counts) return std::nullopt;
    return binding.to_radians(*counts);
  });
}

}  // namespace tesmar
