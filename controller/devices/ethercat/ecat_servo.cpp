#include "controller/devices/ethercat/ecat_servo.h"

#include <functional>

#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/devices/ethercat/ecat_servo_bus.h"
#include "controller/devices/ethercat/servo_device.h"
#include "controller/devices/relaxed.h"

namespace tesmar {
namespace {

using Device = ecat_servo_device_t;

struct Slot {
  sys_mutex_t mutex;
  std::optional<Device> device;
};

std::array<Slot, kEcatMaxServos> g_servo_devices;
Relaxed<int> g_servo_num;

/// Runs the action on the drive, under its mutex. False if there is no such drive.
bool with_device(int drive, const auto& action) {
  if (!valid_index(drive, kEcatMaxServos)) return false;
  Slot& slot = g_servo_devices[drive];
  const std::lock_guard lock(slot.mutex);
  if (slot.device) std::invoke(action, *slot.device);
  return slot.device.has_value();
}

template <typename T>
std::optional<T> query(int drive, T (Device::*getter)() const) {
  std::optional<T> result;
  with_device(drive, [&](const Device& device) { result = (device.*getter)(); });
  return result;
}

void for_each_device(const auto& action) {
  for (int drive = 0; drive < g_servo_num; ++drive) with_device(drive, action);
}

}  // namespace

void ecat_servo_remove_devices() {
  g_servo_num = 0;
  for (Slot& slot : g_servo_devices) {
    const std::lock_guard lock(slot.mutex);
    slot.device.reset();
  }
}

void ecat_servo_build_device(const ecat_slave_t& slave, int axis) {
  if (g_servo_num == kEcatMaxServos) return kEcatMessages.error(EcatMessage::TooManyAxes, kEcatMaxServos);
  Slot& slot = g_servo_devices[g_servo_num];
  const std::lock_guard lock(slot.mutex);
  slot.device.emplace(slave, axis);
  g_servo_num = g_servo_num + 1;
}

bool ecat_servo_config() {
  bool configured = true;
  for_each_device([&](Device& device) { configured = configured && device.configure(); });
  return configured;
}

void ecat_servo_insert_reg_list(Registrations& list) {
  for_each_device([&](Device& device) { device.register_entries(list); });
}

void ecat_servo_exchange_data(std::uint8_t* process_data, EcatReadiness network) {
  for_each_device([&](Device& device) { device.exchange(process_data, network); });
}

std::array<EcatProbeSample, kEcatProbeAxes> ecat_servo_probe_data() {
  std::array<EcatProbeSample, kEcatProbeAxes> samples;
  for (int drive = 0; drive < kEcatProbeAxes; ++drive) {
    samples[drive] = query(drive, &Device::probe_sample).value_or(EcatProbeSample{});
  }
  return samples;
}

void ecat_servo_log_msg() { for_each_device(&Device::log_outcomes); }

int ecat_dev_get_servo_num() { return g_servo_num; }

std::optional<EcatIdentity> ecat_dev_get_servo_id(int drive) { return query(drive, &Device::identity); }

std::optional<ecat_servo_info_t> ecat_dev_read_servo(int drive) { return query(drive, &Device::info); }

std::int32_t ecat_dev_read_servo_pos(int drive) {
  return ecat_dev_read_servo(drive).value_or(ecat_servo_info_t{}).position;
}

std::uint16_t ecat_dev_servo_get_status_word(int drive) { return query(drive, &Device::status_word).value_or(0); }

bool ecat_dev_write_servo(int drive, const ecat_servo_cmd_t& points, bool reset) {
  return with_device(drive, [&](Device& device) {
    if (reset) device.reset_queue();
    device.write(points);
  });
}

bool ecat_dev_reset_servo(int drive) { return with_device(drive, &Device::reset_queue); }

bool ecat_dev_servo_enable(int drive) { return with_device(drive, &Device::step_enable); }

bool ecat_dev_servo_disable(int drive) { return with_device(drive, &Device::disable); }

bool ecat_dev_servo_set_encoder_res_bit(int drive, int bits) {
  return valid_encoder_bits(bits) && with_device(drive, [&](Device& device) { device.set_encoder_bits(bits); });
}

bool ecat_dev_servo_clear_alarm(int drive) { return with_device(drive, &Device::clear_alarm); }

bool ecat_dev_servo_clear_multi_cycle_value(int drive) { return with_device(drive, &Device::clear_turns); }

}  // namespace tesmar
