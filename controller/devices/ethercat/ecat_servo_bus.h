/// The drives as the EtherCAT application sees them: built during activation, served once in every cycle.
#pragma once

#include <array>
#include <cstdint>

#include "controller/devices/ethercat/ecat_probe.h"
#include "controller/devices/ethercat/ecat_slave.h"

namespace tesmar {

struct EcatReadiness {
  bool ready = false;
  bool all_in_op = false;
};

void ecat_servo_remove_devices();
/// Adds one axis of a matched drive; `slave` must stay where it is. An axis too many is logged and left out.
void ecat_servo_build_device(const ecat_slave_t& slave, int axis);
/// Hands the master the PDO layouts and start-up downloads. Logs the first failure and stops there.
bool ecat_servo_config();
void ecat_servo_insert_reg_list(Registrations& list);

void ecat_servo_exchange_data(std::uint8_t* process_data, EcatReadiness network);
std::array<EcatProbeSample, kEcatProbeAxes> ecat_servo_probe_data();

/// Logs the outcome of multi-turn clears. For the housekeeping loop.
void ecat_servo_log_msg();

}  // namespace tesmar
