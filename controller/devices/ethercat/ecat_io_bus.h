/// The I/O devices as the EtherCAT application sees them: built during activation, served once in every cycle.
#pragma once

#include <cstdint>
#include <span>

#include "controller/devices/ethercat/ecat_slave.h"

namespace tesmar {

/// Also clears the image and frees all its channels.
void ecat_io_remove_devices();
/// Adds a device for each of the slave's modules and gives it the next free channels; `slave` must stay where it is.
/// A module that does not fit is logged and left out.
void ecat_io_build_devices(const ecat_slave_t& slave, const ethercat::PdoLayout& layout,
                           std::span<const IoObjects> modules);
/// Hands the master the PDO layouts. Logs the first failure and stops there.
bool ecat_io_config();
void ecat_io_insert_reg_list(Registrations& list);

void ecat_io_exchange_data(std::uint8_t* process_data);

}  // namespace tesmar
