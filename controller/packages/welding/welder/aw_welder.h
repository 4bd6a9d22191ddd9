/// The one welder that the package drives: the first of the active welders, through the driver that its link asks for.
///
/// Only `aw_welder_loop` and `aw_welder_close` wait for the welder, under a mutex that nothing else takes. The rest is
/// for any thread. With a link that has no driver, commands are ignored and no signal is connected.
#pragma once

#include <string>

#include "controller/packages/welding/welder/aw_welder_driver.h"

namespace tesmar {

/// Forgets all drivers' state. Before any thread runs.
void aw_welder_init();
/// Takes up the welder of the configuration in force. Unless the connection is kept, the next pass drops it.
void aw_welder_reopen(bool keep_connection);
/// Delivers the commands that are still waiting, and drops the connection.
void aw_welder_close();

/// Whether the two are reached in the same way, so that a connection to one serves the other.
bool aw_same_connection(const rpc_aw_welderdata_t& a, const rpc_aw_welderdata_t& b);

/// One pass of the welder's thread. With a silent welder it takes seconds.
void aw_welder_loop();

aw_welder_state aw_welder_get_state();
std::optional<bool> aw_welder_get(aw_signal signal);
bool aw_welder_set(aw_command command, bool on);

void aw_welder_set_arcdata(const aw_arcdata_t& arc);
/// The feedback, as of the last pass.
aw_arcdata_t aw_welder_get_arcdata();

/// Past the output curves: volts at an analogue output, or the number in a CAN frame. False for other welders.
bool aw_welder_set_current_directly(float value);
bool aw_welder_set_voltage_directly(float value);

/// Writes a register of a Modbus welder; other welders ignore it.
void aw_welder_set_param(int address, int value);
/// "address,value," for each register of a Modbus welder; nothing for other welders.
std::optional<std::string> aw_welder_get_params();

}  // namespace tesmar
