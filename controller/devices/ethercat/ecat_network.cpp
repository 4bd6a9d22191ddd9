#include "controller/devices/ethercat/ecat_network.h"

#include <algorithm>
#include <variant>

#include "controller/core/system_info.h"
#include "controller/devices/ethercat/coupler.h"
#include "controller/devices/ethercat/ecat_io_bus.h"
#include "controller/devices/ethercat/ecat_messages.h"
#include "controller/devices/ethercat/ecat_servo_bus.h"

namespace tesmar {
namespace {

using enum EcatMessage;

/// Cyclic operation with SYNC0.
constexpr std::uint16_t kClockActivation = 0x0300;

bool fail(EcatMessage message, const auto&... arguments) {
  kEcatMessages.error(message, arguments...);
  return false;
}

ecat_slave_t scan_slave(ethercat::Master& master, int position) {
  ecat_slave_t slave{.info{.position = position}};
  const std::optional<ethercat::SlaveInfo> info = master.slave_info(position);
  if (!info) {
    kEcatMessages.error(SlaveInfoFailed, slave.number(), slave.info.vendor_id, slave.info.product_code);
    return slave;
  }
  slave.info = *info;
  slave.config = master.configure_slave(*info);
  if (!slave.config) kEcatMessages.error(SlaveConfigFailed, slave.number());
  return slave;
}

bool scan(EcatNetwork& network) {
  network.master = ethercat::request_master();
  if (!network.master) return fail(RequestFailed);
  network.master->reset();
  if (!network.master->create_domain()) return fail(DomainFailed);

  const std::optional<int> count = network.master->slave_count();
  if (!count) return fail(ScanFailed);
  for (int position = 0; position < std::min(*count, kEcatMaxSlaves); ++position) {
    network.slaves.push_back(scan_slave(*network.master, position));
  }
  return true;
}

/// A slave that was still starting while the master read its EEPROM appears blank, and only a new scan mends that.
bool later_slaves_identified(const EcatNetwork& network) {
  for (const ecat_slave_t& slave : network.slaves) {
    if (slave.info.position == 0) continue;
    if (slave.info.vendor_id == 0 && slave.info.product_code == 0) return fail(BlankIdentity, slave.number());
    if (slave.info.sync_manager_count == 0) return fail(NoSyncManagers, slave.number());
  }
  return true;
}

void build_devices(ecat_slave_t& slave) {
  slave.row = find_supported_device(slave.info.vendor_id, slave.info.product_code);
  if (!slave.row)
    return kEcatMessages.error(UnknownSlave, slave.number(), slave.info.vendor_id, slave.info.product_code);

  const ecat_support_item_t& row = *slave.row;
  slave.count = row.count;
  if (std::holds_alternative<ServoObjects>(row.signals)) {
    for (int axis = 0; axis < row.count; ++axis) ecat_servo_build_device(slave, axis);
  } else if (const auto* objects = std::get_if<IoObjects>(&row.signals)) {
    ecat_io_build_devices(slave, row.layout, std::vector(row.count, *objects));
  } else {
    const Coupler coupler = detect_coupler(slave);
    slave.count = static_cast<int>(coupler.modules.size());
    ecat_io_build_devices(slave, coupler.layout, coupler.modules);
  }
}

void prepare_clock_and_diagnosis(ecat_slave_t& slave) {
  if (!slave.config) return;
  slave.clock_request = slave.config->create_register_request(sizeof slave.clock_difference_ns);
  slave.counter_request = slave.config->create_register_request(slave.error_counters.size());
  if (slave.counter_request) std::ranges::fill(slave.counter_request->data(), 0);
  if (slave.row && slave.row->distributed_clock) {
    slave.config->configure_clock(kClockActivation, ECAT_COM_TIME_IN_US * 1000, ecat_dc_shift_us() * 1000);
  }
}

bool configure_and_activate(EcatNetwork& network) {
  std::ranges::for_each(network.slaves, build_devices);
  if (!ecat_servo_config()) return fail(ServoConfigFailed);
  if (!ecat_io_config()) return fail(IoConfigFailed);

  Registrations registrations;
  ecat_io_insert_reg_list(registrations);
  ecat_servo_insert_reg_list(registrations);
  if (!network.master->register_entries(registrations)) return fail(RegistrationFailed);

  std::ranges::for_each(network.slaves, prepare_clock_and_diagnosis);
  if (!network.master->activate()) return fail(ActivationFailed);
  network.process_data = network.master->process_data();
  if (!network.process_data && !network.slaves.empty()) kEcatMessages.error(NoProcessData);
  return true;
}

}  // namespace

int ecat_dc_shift_us() { return ECAT_COM_TIME_IN_US / 2; }

bool net_activate(EcatNetwork& network, bool check_slaves) {
  net_release(network);
  network.slaves.clear();
  if (scan(network) && (!check_slaves || later_slaves_identified(network)) && configure_and_activate(network)) {
    return true;
  }
  net_release(network);
  return false;
}

void net_release(EcatNetwork& network) {
  ecat_servo_remove_devices();
  ecat_io_remove_devices();
  for (ecat_slave_t& slave : network.slaves) slave = {.info = slave.info, .row = slave.row, .count = slave.count};
  network.process_data = nullptr;
  network.master.reset();
}

}  // namespace tesmar
